#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <QProcess>

/// A program of the build, running unattended in a process of its own. Even when the tests are run by root, it cannot
/// write where the permissions forbid it. It starts with the signals as a shell leaves them, and the process's limits.
class ProgramRun {
public:
    struct Options {
        std::string program = "pellun";
        std::filesystem::path folder;  ///< where it starts
        QStringList arguments;
        std::vector<int> commands;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    };

    explicit ProgramRun(const Options& options);

    /// The exit status, or -1 when the program crashed or hung.
    int Wait();
    /// All that it printed, once it has ended.
    const std::string& Output() const { return m_output; }

private:
    QProcess m_process;
    std::string m_output;
};

/// The names in a folder.
std::vector<std::string> NamesIn(const std::filesystem::path& folder);
