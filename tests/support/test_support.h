// Helpers shared by the core tests: a time zone and a locale switch, and fixture file access.
#pragma once

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace castrel::test {

/// Sets TZ for the lifetime of the object and restores the previous zone afterwards.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char *zone)
    {
        if (const char *old = std::getenv("TZ")) {
            m_hadOld = true;
            m_old = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadOld)
            ::setenv("TZ", m_old.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    bool m_hadOld = false;
    std::string m_old;
};

/// Switches the C library to the German locale for the lifetime of the object, as the
/// editor runs for a German user (printf then writes decimal commas), and back afterwards.
/// Where the system has no de_DE.UTF-8, it is built into a temporary folder with localedef
/// (Debian package "locales"); Active() is false when even that fails.
class ScopedGermanLocale
{
public:
    ScopedGermanLocale()
    {
        m_old = std::setlocale(LC_ALL, nullptr);
        if (const char *path = std::getenv("LOCPATH"))
            m_oldPath = path;
        if (std::setlocale(LC_ALL, kName))
            return;
        m_built = std::filesystem::temp_directory_path() /
                  ("castrel-locale-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_built);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (m_built / kName).string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == -1)
            return;
        ::setenv("LOCPATH", m_built.c_str(), 1);
        std::setlocale(LC_ALL, kName);
    }
    ~ScopedGermanLocale()
    {
        std::setlocale(LC_ALL, m_old.c_str());
        if (m_oldPath.empty())
            ::unsetenv("LOCPATH");
        else
            ::setenv("LOCPATH", m_oldPath.c_str(), 1);
        if (!m_built.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_built, ignored);
        }
    }
    ScopedGermanLocale(const ScopedGermanLocale &) = delete;
    ScopedGermanLocale &operator=(const ScopedGermanLocale &) = delete;

    bool Active() const
    {
        const char *current = std::setlocale(LC_NUMERIC, nullptr);
        return current && std::string(current) == kName;
    }

private:
    static constexpr const char *kName = "de_DE.UTF-8";
    std::string m_old;
    std::string m_oldPath;
    std::filesystem::path m_built;
};

// Fixed offsets, and zones whose daylight-saving time lasts all year, so that a test
// does not depend on the season it runs in.
inline constexpr const char *kWinterBerlin = "CET-1";
inline constexpr const char *kSummerBerlin = "CET-1CEST,J1/0,J365/25";
inline constexpr const char *kWinterNewYork = "EST5";
inline constexpr const char *kSummerNewYork = "EST5EDT,J1/0,J365/25";
inline constexpr const char *kIndia = "IST-5:30";
inline constexpr const char *kUtc = "UTC0";

inline std::string dataPath(const std::string &name)
{
    return std::string(CASTREL_TEST_DATA) + "/" + name;
}

inline std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace castrel::test
