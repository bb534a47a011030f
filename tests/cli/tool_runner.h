// Runs the built castrel-feed binary as a user does: arguments, environment, standard
// output and error, exit status; each test in a scratch folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace castrel::test {

namespace fs = std::filesystem;

struct Result
{
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const fs::path &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string data(const std::string &name)
{
    return std::string(CASTREL_TEST_DATA) + "/" + name;
}

/// Runs castrel-feed with the arguments in the environment given as NAME=value entries; its
/// standard output and error pass through files in folder.
inline Result runToolWith(const std::vector<std::string> &args,
                          std::vector<std::string> environment, const fs::path &folder)
{
    std::vector<char *> envp;
    for (std::string &e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{CASTREL_FEED_BIN};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &a : argStrings)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const fs::path outFile = folder / ".stdout", errFile = folder / ".stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    Result result;
    if (posix_spawn(&pid, CASTREL_FEED_BIN, &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readFile(outFile);
    result.err = readFile(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return result;
}

/// Runs castrel-feed as on a machine set up for nothing: HOME is folder (no settings, no
/// profiles), no proxy, the system's PATH, and the extra variables given.
inline Result runToolBare(const std::vector<std::string> &args, const fs::path &folder,
                          const std::map<std::string, std::string> &extraEnvironment = {})
{
    std::vector<std::string> environment = {"HOME=" + folder.string(), "PATH=/usr/bin:/bin"};
    for (const auto &[name, value] : extraEnvironment)
        environment.push_back(name + "=" + value);
    return runToolWith(args, std::move(environment), folder);
}

class ToolRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("castrel-feed-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string &name) const { return (m_dir / name).string(); }

    // Runs the tool with the arguments; TZ as given (the test environment's otherwise).
    Result run(const std::vector<std::string> &args, const char *zone = nullptr) const
    {
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            if (!zone || std::string(*e).rfind("TZ=", 0) != 0)
                env.emplace_back(*e);
        }
        if (zone)
            env.push_back(std::string("TZ=") + zone);
        return runToolWith(args, std::move(env), m_dir);
    }

    fs::path m_dir;
};

} // namespace castrel::test
