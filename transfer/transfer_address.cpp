/*
 * Turns address text into a server description and a remote path, and takes remote paths apart and
 * joins them again. ParseTransferUrl works from the scheme through login, host and port to the
 * path, and a rejected part leaves through invalid as an InvalidAddress error. The text is split
 * while still encoded and decoded afterwards, so an encoded "@" or ":" in a user name is not taken
 * for a separator. The path helpers work on text alone; ExpandHomeFolder also asks the environment
 * and the user database.
 */
#include "transfer_address.h"

#include "transfer_error.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>

namespace castrel {

namespace {

// Builds a text from pieces (g++ 12 warns falsely about chains of "x" + string + "y").
std::string joined(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

[[noreturn]] void invalid(const std::string &what)
{
    throw ETransferError(TransferErrorCode::InvalidAddress, {what});
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%41" becomes "A"; "%4" and "%zz" raise an error instead of passing through. A "+" stays a plus
// sign.
std::string percentDecoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // The bound makes sure that both digits exist, and a bad first digit leaves low at -1
            // too, so one test covers each failure.
            const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
            const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
            if (low < 0)
                invalid("\"%\" ohne zwei Hexadezimalziffern");
            decoded.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            decoded.push_back(text[i]);
        }
    }
    return decoded;
}

bool hasControl(std::string_view text)
{
    // Without the cast, bytes of UTF-8 text would be negative where char is signed and count as
    // control characters.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

bool validHost(std::string_view host)
{
    if (host.empty())
        return false;
    // An IPv6 address in brackets needs something between them: "[::1]" passes, "[]" does not.
    // Only the characters are checked, not the address's grammar.
    if (host.front() == '[')
        return host.size() > 2 && host.back() == ']' &&
               std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
                   return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
               });
    return std::all_of(host.begin(), host.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' ||
               static_cast<unsigned char>(c) >= 0x80; // international names
    });
}

} // namespace

int DefaultPort(TransferProtocol protocol)
{
    return protocol == TransferProtocol::Sftp ? 22 : 21;
}

std::string ProtocolScheme(TransferProtocol protocol)
{
    switch (protocol) {
    case TransferProtocol::Ftp:
        return "ftp";
    case TransferProtocol::Ftps:
        return "ftps";
    case TransferProtocol::Sftp:
        return "sftp";
    }
    return "ftp";
}

std::string TransferServer::DisplayName() const
{
    // A default port is left out even when it was given: SFTP on 22 shows the bare host, on 2222
    // "host:2222".
    if (port <= 0 || port == DefaultPort(protocol))
        return host;
    return host + ":" + std::to_string(port);
}

TransferUrl ParseTransferUrl(std::string_view url)
{
    TransferUrl result;
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos)
        invalid(joined({"\"", url, "\" beginnt nicht mit ftp://, ftps:// oder sftp://"}));
    std::string scheme(url.substr(0, schemeEnd));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "ftp")
        result.server.protocol = TransferProtocol::Ftp;
    else if (scheme == "ftps")
        result.server.protocol = TransferProtocol::Ftps;
    else if (scheme == "sftp")
        result.server.protocol = TransferProtocol::Sftp;
    else
        invalid(joined({"\"", scheme, "://\" wird nicht unterstützt (nur ftp, ftps und sftp)"}));

    std::string_view rest = url.substr(schemeEnd + 3);
    const std::size_t pathStart = rest.find('/');
    std::string_view authority = rest.substr(0, pathStart);
    const std::string_view rawPath =
        pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);

    const std::size_t at = authority.rfind('@');
    if (at != std::string_view::npos) {
        const std::string_view userInfo = authority.substr(0, at);
        // The test sees the encoded text, so a colon that belongs to the user name can be written
        // as "%3A".
        if (userInfo.find(':') != std::string_view::npos)
            invalid("Das Kennwort gehört nicht in die Adresse; es wird über die "
                    "Umgebungsvariable CASTREL_PASSWORD übergeben");
        result.server.user = percentDecoded(userInfo);
        authority = authority.substr(at + 1);
    }

    std::string_view host = authority;
    std::string_view port;
    // A colon starts the port only behind the closing bracket: "[::1]:2222" is split, while the
    // colons in "[::1]" are left alone.
    const std::size_t bracket = authority.rfind(']');
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (!validHost(host))
        invalid(joined({"\"", host, "\" ist kein Servername"}));
    result.server.host = std::string(host);
    // Both "host" and "host:" leave the port at 0, the protocol's default.
    if (!port.empty()) {
        int value = 0;
        for (char c : port) {
            // Testing the value before it grows keeps it at 655359 or less, so a long row of
            // digits cannot overflow the int.
            if (!std::isdigit(static_cast<unsigned char>(c)) || value > 65535)
                invalid(joined({"\"", port, "\" ist keine Portnummer"}));
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535)
            invalid(joined({"\"", port, "\" ist keine Portnummer"}));
        result.server.port = value;
    }

    std::string path = percentDecoded(rawPath);
    // This must follow the decoding, or a line break written as "%0A" would get through.
    if (hasControl(path) || hasControl(result.server.user))
        invalid("Steuerzeichen in der Adresse");
    // The leading "/" is kept for SFTP because it makes the path absolute: "/~/media" becomes
    // "media", "/media" stays as it is.
    if (result.server.protocol == TransferProtocol::Sftp) {
        if (path.rfind("/~/", 0) == 0)
            path = path.substr(3); // home-relative, as other SFTP clients write it
        else if (path == "/~")
            path.clear();
    } else {
        const std::size_t first = path.find_first_not_of('/');
        path = first == std::string::npos ? std::string() : path.substr(first);
    }
    result.path = path;
    return result;
}

std::string RemoteFolderOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // "/file" lies in the root; an empty result would mean the login folder instead.
    if (slash == 0)
        return "/";
    return std::string(path.substr(0, slash));
}

std::string RemoteNameOf(std::string_view path)
{
    // A path that ends in "/" gives an empty name.
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string JoinRemotePath(std::string_view folder, std::string_view name)
{
    std::string joined(folder);
    // Stopping at one character keeps the root: "/" and "a" give "/a", "media//" and "a" give
    // "media/a". An empty folder gives the name alone.
    while (joined.size() > 1 && joined.back() == '/')
        joined.pop_back();
    if (!joined.empty() && joined.back() != '/')
        joined.push_back('/');
    joined.append(name);
    return joined;
}

std::string ExpandHomeFolder(const std::string &path)
{
    // "~name/file" is returned unchanged, as other users' home folders are not looked up.
    if (path.empty() || path.front() != '~' || (path.size() > 1 && path[1] != '/'))
        return path;
    std::string home;
    // An empty HOME counts as unset; when the user database has no folder either, the path is
    // returned with its "~".
    if (const char *variable = std::getenv("HOME"); variable && *variable)
        home = variable;
    else if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        home = entry->pw_dir;
    if (home.empty())
        return path;
    return home + path.substr(1);
}

} // namespace castrel
