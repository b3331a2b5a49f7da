#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

// A program folder of its own for one test: GetAppFolder() returns it while this object lives, and the
// real folder again after. Nothing a test writes reaches the user's files.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // The folder, ending with '/'.
    std::string Path() const;
    // The full path of a file in the folder.
    std::string FilePath(const std::string& name) const;
    bool Exists(const std::string& name) const;

    // Writes the bytes exactly as given (no line-end translation); fails the test when it cannot.
    void Write(const std::string& name, const std::string& bytes) const;
    // The file's bytes; an empty text when it does not exist.
    std::string Read(const std::string& name) const;

private:
    QTemporaryDir dir_;
};
