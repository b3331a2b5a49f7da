#include "support/gui/TempProgramFolder.h"

#include "platform/AppFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TempProgramFolder::TempProgramFolder() {
    EXPECT_TRUE(dir_.isValid()) << "cannot create a temporary program folder";
    platform::SetAppFolderForTesting(Path());
}

TempProgramFolder::~TempProgramFolder() {
    platform::SetAppFolderForTesting(std::string());
}

std::string TempProgramFolder::Path() const {
    return dir_.path().toStdString() + "/";
}

std::string TempProgramFolder::FilePath(const std::string& name) const {
    return Path() + name;
}

bool TempProgramFolder::Exists(const std::string& name) const {
    return QFileInfo::exists(QString::fromStdString(FilePath(name)));
}

void TempProgramFolder::Write(const std::string& name, const std::string& bytes) const {
    QFile file(QString::fromStdString(FilePath(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << FilePath(name);
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

std::string TempProgramFolder::Read(const std::string& name) const {
    QFile file(QString::fromStdString(FilePath(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::string();
    }
    return file.readAll().toStdString();
}
