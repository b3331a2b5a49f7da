#pragma once

#include <string>

// Where the program keeps its files. Paths are Linux paths; folders end with '/'.
namespace platform {

// The program folder: the executable's folder when the user can write to it and it is not an installed
// program, otherwise $XDG_CONFIG_HOME/orvalo/ (default ~/.config/orvalo/), created on demand. Ends with '/'.
std::string GetAppFolder();

// The path up to and including its last '/'; a path without one gives an empty text.
std::string ExtractPath(const std::string& path);

// The text after the last '/', the file name with its extension.
std::string NamePart(const std::string& path);

// The running executable's own folder, ending with '/': where a build tree or an unpacked folder keeps the
// shipped files, whichever folder the program's own files live in. Empty where there is none (under test,
// unless the test gives one).
std::string ExecutableFolder();

// The folder an install puts the shipped files in (Default.ovs), ending with '/': share/orvalo/ beside the
// executable's bin folder when there is one (an install into any prefix), else the configured data folder.
std::string InstalledDataFolder();

// What GetAppFolder decides from, gathered from the running process; separate so the choice can be tested
// whatever folder the tests run from and whoever runs them.
struct AppFolderSources {
    std::string executableFolder; // ends with '/'
    bool executableFolderWritable = false;
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, empty when unset
    std::string home;          // the user's home folder
    // An installed program (share/orvalo/ beside its bin folder) never writes into its bin folder, even
    // when the user may (root, or a prefix in the user's home).
    bool executableInstalled = false;
};

// The executable's folder when writable and not installed, otherwise the configuration folder, which is
// created (with its parents) when missing. Ends with '/'.
std::string ChooseAppFolder(const AppFolderSources& sources);

// Tests give every case its own program folder; an empty text goes back to the real one.
void SetAppFolderForTesting(const std::string& folder);
// Under a test's program folder, the executable's folder it stands for; SetAppFolderForTesting clears it.
void SetExecutableFolderForTesting(const std::string& folder);

} // namespace platform
