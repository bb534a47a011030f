// Real FTP, FTPS and SFTP servers for the tests: vsftpd and OpenSSH's sshd, started on
// 127.0.0.1 on a free port with keys and certificates made for the run, and stopped again.
#pragma once

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace castrel_test {

namespace fs = std::filesystem;

inline const char *const kVsftpd = "/usr/sbin/vsftpd";
inline const char *const kSshd = "/usr/sbin/sshd";
/// The password the FTP servers take (vsftpd checks it as the anonymous login's password).
inline const char *const kFtpUser = "anonymous";
inline const char *const kFtpPassword = "richtig-geheim";

inline std::string readText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeText(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string currentUser()
{
    const passwd *entry = ::getpwuid(::getuid());
    return entry ? entry->pw_name : "root";
}

/// A folder of its own for one test, removed afterwards.
class ScratchFolder
{
public:
    explicit ScratchFolder(const std::string &label)
    {
        std::random_device random;
        m_path =
            fs::temp_directory_path() / ("castrel-" + label + "-" + std::to_string(::getpid()) +
                                         "-" + std::to_string(random() % 1000000));
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;
    const fs::path &path() const { return m_path; }

private:
    fs::path m_path;
};

/// Runs a program to its end; its output goes to log. Returns the exit status.
inline int runProgram(const std::vector<std::string> &args, const fs::path &log)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char *> argv;
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// A port on 127.0.0.1 that nobody listens on right now.
inline int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

inline bool accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

/// A socket that takes connections and never says a word: a server that hangs.
class SilentServer
{
public:
    SilentServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_fd, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(m_fd); }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

/// A server process in a process group of its own, stopped with the whole group.
class ServerProcess
{
public:
    ServerProcess() = default;
    ~ServerProcess() { stop(); }
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    /// Starts the program and waits until it accepts connections on the port.
    /// Returns an empty text, or what went wrong.
    std::string start(const std::vector<std::string> &args, int port, const fs::path &log)
    {
        std::vector<char *> argv;
        for (const std::string &arg : args)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        m_pid = ::fork();
        if (m_pid == 0) {
            // A test that crashes or is killed takes its servers with it.
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::setpgid(0, 0);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in);
        ::close(out);
        if (m_pid < 0) {
            m_pid = -1;
            return "cannot start " + args[0];
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (accepts(port))
                return {};
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return args[0] + " ended: " + readText(log);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        stop();
        return args[0] + " did not listen on its port: " + readText(log);
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(-m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
};

/// vsftpd serving a folder: plain FTP, or FTP with explicit TLS (required for login and
/// data) with a self-signed certificate made for 127.0.0.1.
class FtpServer
{
public:
    struct Options
    {
        bool tls = false;
        bool refuseRename = false;
    };

    /// Starts the server under folder; on failure the test fails (or is skipped when
    /// vsftpd is not installed) and ok() is false.
    FtpServer(const fs::path &folder, Options options) : m_folder(folder), m_options(options)
    {
        if (!fs::exists(kVsftpd)) {
            m_missing = true;
            return;
        }
        fs::create_directories(root());
        fs::create_directories(folder / "empty");
        writeText(folder / "passwords", std::string(kFtpPassword) + "\n");
        if (options.tls) {
            const int made = runProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                         "-keyout", (folder / "key.pem").string(), "-out",
                                         certificate().string(), "-days", "2", "-subj",
                                         "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
                                        folder / "openssl.log");
            if (made != 0) {
                m_error = "openssl failed: " + readText(folder / "openssl.log");
                return;
            }
        }
        m_port = freePort();
        const std::string user = currentUser();
        std::string config = "listen=YES\n"
                             "listen_address=127.0.0.1\n"
                             "listen_port=" +
                             std::to_string(m_port) +
                             "\n"
                             "background=NO\n"
                             "run_as_launching_user=YES\n"
                             "ftp_username=" +
                             user + "\nnopriv_user=" + user +
                             "\n"
                             "secure_chroot_dir=" +
                             (folder / "empty").string() +
                             "\n"
                             "anonymous_enable=YES\n"
                             "local_enable=NO\n"
                             "anon_root=" +
                             root().string() +
                             "\n"
                             "write_enable=YES\n"
                             "anon_upload_enable=YES\n"
                             "anon_mkdir_write_enable=YES\n"
                             "anon_other_write_enable=YES\n"
                             "anon_umask=022\n"
                             // The anonymous login's password must be on this list: a real
                             // password check without a system account.
                             "secure_email_list_enable=YES\n"
                             "email_password_file=" +
                             (folder / "passwords").string() +
                             "\n"
                             "seccomp_sandbox=NO\n"
                             "isolate=NO\n"
                             "isolate_network=NO\n"
                             "pasv_enable=YES\n"
                             "connect_from_port_20=NO\n"
                             "xferlog_enable=NO\n"
                             "dirmessage_enable=NO\n"
                             "vsftpd_log_file=" +
                             (folder / "vsftpd-sessions.log").string() + "\n";
        if (options.refuseRename)
            config += "cmds_denied=RNFR,RNTO\n";
        if (options.tls)
            config += "ssl_enable=YES\n"
                      "allow_anon_ssl=YES\n"
                      "force_anon_logins_ssl=YES\n"
                      "force_anon_data_ssl=YES\n"
                      "ssl_ciphers=HIGH\n"
                      "rsa_cert_file=" +
                      certificate().string() +
                      "\nrsa_private_key_file=" + (folder / "key.pem").string() + "\n";
        writeText(folder / "vsftpd.conf", config);
        m_error = m_process.start({kVsftpd, (folder / "vsftpd.conf").string()}, m_port,
                                  folder / "vsftpd.log");
    }

    bool missing() const { return m_missing; }
    const std::string &error() const { return m_error; }
    bool ok() const { return !m_missing && m_error.empty(); }
    int port() const { return m_port; }
    /// The folder the login lands in.
    fs::path root() const { return m_folder / "root"; }
    fs::path certificate() const { return m_folder / "cert.pem"; }
    /// The certificate's SHA-256 fingerprint as openssl prints it.
    std::string fingerprint() const
    {
        const fs::path out = m_folder / "fingerprint.txt";
        fs::remove(out);
        runProgram(
            {"openssl", "x509", "-in", certificate().string(), "-noout", "-fingerprint", "-sha256"},
            out);
        std::string text = readText(out);
        text = text.substr(text.find('=') + 1);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }

private:
    fs::path m_folder;
    Options m_options;
    bool m_missing = false;
    std::string m_error;
    int m_port = 0;
    ServerProcess m_process;
};

/// OpenSSH's sshd offering only SFTP (internal-sftp), for the user running the tests, with
/// a host key and a user key made for the run. Passwords never match: the account has none
/// sshd would take.
class SftpServer
{
public:
    struct Options
    {
        bool refuseRename = false;
    };

    SftpServer(const fs::path &folder, Options options) : m_folder(folder)
    {
        if (!fs::exists(kSshd)) {
            m_missing = true;
            return;
        }
        fs::create_directories(root());
        if (!makeKey("hostkey") || !makeKey("otherhostkey") || !makeKey("userkey"))
            return;
        fs::copy_file(folder / "userkey.pub", folder / "authorized_keys");
        // sshd started as root insists on its privilege separation folder; a container
        // made without the service's start-up has none.
        if (::geteuid() == 0 && !fs::exists("/run/sshd")) {
            std::error_code ignored;
            fs::create_directories("/run/sshd", ignored);
            ::chmod("/run/sshd", 0755);
        }
        m_port = freePort();
        std::string subsystem = "internal-sftp";
        if (options.refuseRename)
            subsystem += " -P rename,posix-rename";
        writeText(folder / "sshd_config", "Port " + std::to_string(m_port) +
                                              "\n"
                                              "ListenAddress 127.0.0.1\n"
                                              "HostKey " +
                                              (folder / "hostkey").string() +
                                              "\n"
                                              "PidFile none\n"
                                              "AuthorizedKeysFile " +
                                              (folder / "authorized_keys").string() +
                                              "\n"
                                              "StrictModes no\n"
                                              "UsePAM no\n"
                                              "PasswordAuthentication yes\n"
                                              "KbdInteractiveAuthentication no\n"
                                              "PermitRootLogin prohibit-password\n"
                                              "AllowTcpForwarding no\n"
                                              "X11Forwarding no\n"
                                              "Subsystem sftp " +
                                              subsystem + "\nLogLevel ERROR\n");
        m_error = m_process.start({kSshd, "-D", "-e", "-f", (folder / "sshd_config").string()},
                                  m_port, folder / "sshd.log");
    }

    bool missing() const { return m_missing; }
    const std::string &error() const { return m_error; }
    bool ok() const { return !m_missing && m_error.empty(); }
    int port() const { return m_port; }
    std::string user() const { return currentUser(); }
    /// A folder for the transfers, as an absolute path on the server.
    fs::path root() const { return m_folder / "root"; }
    fs::path userKey() const { return m_folder / "userkey"; }
    /// A known-hosts line for the server's key, or for another key under its name.
    std::string knownHostsLine(bool otherKey = false) const
    {
        return "[127.0.0.1]:" + std::to_string(m_port) + " " +
               readText(m_folder / (otherKey ? "otherhostkey.pub" : "hostkey.pub"));
    }
    /// "SHA256:…" as ssh-keygen prints the server's key (or the other key).
    std::string fingerprint(bool otherKey = false) const
    {
        const fs::path out = m_folder / "fingerprint.txt";
        fs::remove(out);
        runProgram({"ssh-keygen", "-l", "-E", "sha256", "-f",
                    (m_folder / (otherKey ? "otherhostkey.pub" : "hostkey.pub")).string()},
                   out);
        std::istringstream words(readText(out));
        std::string bits;
        std::string fingerprint;
        words >> bits >> fingerprint;
        return fingerprint;
    }

private:
    bool makeKey(const std::string &name)
    {
        if (runProgram({"ssh-keygen", "-q", "-t", "ed25519", "-N", "", "-C", "castrel-test", "-f",
                        (m_folder / name).string()},
                       m_folder / "ssh-keygen.log") == 0)
            return true;
        m_error = "ssh-keygen failed: " + readText(m_folder / "ssh-keygen.log");
        return false;
    }

    fs::path m_folder;
    bool m_missing = false;
    std::string m_error;
    int m_port = 0;
    ServerProcess m_process;
};

} // namespace castrel_test
