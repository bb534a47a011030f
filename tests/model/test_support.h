// Helpers shared by the core tests: a time zone switch and fixture file access.
#pragma once

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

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
