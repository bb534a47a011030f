// The test server of tests/support/feed_files_server.py, started on 127.0.0.1 on a free
// port for the life of the object: the files of a folder with byte ranges, except below
// /norange/, redirects, a slow answer and a hub that records its pings (see the script).
#pragma once

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

class FilesServer
{
public:
    /// options are the script's own (--tls CERT KEY, --log FILE); with --tls the
    /// addresses are https.
    explicit FilesServer(const std::filesystem::path &folder,
                         const std::vector<std::string> &options = {})
    {
        for (const std::string &option : options) {
            if (option == "--tls")
                m_scheme = "https";
        }
        const std::string script =
            (std::filesystem::path(CASTREL_TEST_DATA) / ".." / "support" / "feed_files_server.py")
                .string();
        int out[2];
        if (pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<std::string> args{"python3", script, folder.string()};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char *> argv;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, "python3", &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(out[0]);
        m_port = line.empty() ? 0 : std::stoi(line);
    }
    ~FilesServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    FilesServer(const FilesServer &) = delete;
    FilesServer &operator=(const FilesServer &) = delete;

    int Port() const { return m_port; }
    std::string Url(const std::string &path) const
    {
        return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + "/" + path;
    }

private:
    pid_t m_pid = -1;
    int m_port = 0;
    std::string m_scheme = "http";
};
