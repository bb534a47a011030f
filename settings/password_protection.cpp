/*
 * Turns a password into encrypted, printable text for storage and back again. protect obtains a
 * key, encrypts under a fresh nonce and puts the marker prefix before the Base64 result; unprotect
 * reverses these steps and hands its input back unchanged as soon as one of them fails. Both get
 * the key through userKey, which asks the keychain first and the key file second, and which
 * creates a key only on behalf of protect. setUseKeychain therefore has to be called before the
 * first of these calls to keep the keychain out of play.
 */
#include "password_protection.h"

#include "settings_store.h"

#include "castrel_config.h"

#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include <sodium.h>

#if CASTREL_WITH_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace PasswordProtection {
namespace {

const QLatin1String kPrefix("sodium:");
const QLatin1String kKeychainService("Orvanta Castrel");
const QLatin1String kKeychainKey("proxy-password-key");

bool g_useKeychain = true;

// The switch and the environment are read at every call; a bus address that is set but empty
// counts as no session bus.
bool keychainUsable()
{
#if CASTREL_WITH_KEYCHAIN
    return g_useKeychain && !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
#else
    return false;
#endif
}

#if CASTREL_WITH_KEYCHAIN
// Runs a keychain job to its end; a Secret Service that does not answer within a few
// seconds counts as absent.
bool runJob(QKeychain::Job &job)
{
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    // The jobs live on their callers' stacks, so they must not delete themselves when they finish.
    job.setAutoDelete(false);
    job.start();
    // A job that finishes inside start() has called quit() on a loop that was not running yet,
    // which has no effect; entering the loop then would wait out the full 5 seconds.
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return done && job.error() == QKeychain::NoError;
}
#endif

QByteArray readKeychainKey()
{
#if CASTREL_WITH_KEYCHAIN
    if (!keychainUsable())
        return {};
    QKeychain::ReadPasswordJob job(kKeychainService);
    job.setKey(kKeychainKey);
    if (runJob(job))
        return QByteArray::fromBase64(job.binaryData().isEmpty() ? job.textData().toLatin1()
                                                                 : job.binaryData());
#endif
    return {};
}

bool writeKeychainKey(const QByteArray &key)
{
#if CASTREL_WITH_KEYCHAIN
    if (!keychainUsable())
        return false;
    QKeychain::WritePasswordJob job(kKeychainService);
    job.setKey(kKeychainKey);
    job.setTextData(QString::fromLatin1(key.toBase64()));
    return runJob(job);
#else
    Q_UNUSED(key);
    return false;
#endif
}

QByteArray readKeyFile()
{
    QFile file(keyFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Trimming tolerates a line break at the end of the file. Damaged content is not reported
    // here; userKey rejects it by its length.
    return QByteArray::fromBase64(file.readAll().trimmed());
}

bool writeKeyFile(const QByteArray &key)
{
    const QString path = keyFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Access is narrowed before the key is written, so the temporary file does not hold it under
    // wider permissions.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(key.toBase64());
    // commit() also reports an earlier failed write, and it replaces the old file only on success.
    if (!file.commit())
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

/// The user's key; created when create is set and none exists yet.
QByteArray userKey(bool create)
{
    QByteArray key = readKeychainKey();
    if (key.size() == crypto_secretbox_KEYBYTES)
        return key;
    key = readKeyFile();
    if (key.size() == crypto_secretbox_KEYBYTES)
        return key;
    if (!create)
        return {};
    key.resize(crypto_secretbox_KEYBYTES);
    randombytes_buf(key.data(), static_cast<size_t>(key.size()));
    // The file is written only when the keychain did not take the key. A key that neither place
    // kept is not handed out, because text encrypted with it could not be read again later.
    if (writeKeychainKey(key) || writeKeyFile(key))
        return key;
    return {};
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QString keyFilePath()
{
    QSettings settings(QString::fromLatin1(kSettingsOrganization),
                       QString::fromLatin1(kSettingsApplication));
    return QFileInfo(settings.fileName()).absolutePath() + QStringLiteral("/Castrel.key");
}

void setUseKeychain(bool use)
{
    g_useKeychain = use;
}

QString protect(const QString &plain)
{
    if (plain.isEmpty())
        return {};
    if (!sodiumReady())
        throw std::runtime_error("libsodium could not be initialised");
    const QByteArray key = userKey(true);
    if (key.isEmpty())
        throw std::runtime_error("no key for the proxy password could be stored");
    const QByteArray message = plain.toUtf8();
    // Layout: nonce (24 bytes), MAC (16), cipher text as long as the UTF-8 message. A 5-byte
    // password gives 45 bytes, so 60 Base64 characters after the 7-character prefix.
    QByteArray out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(out.data());
    // A nonce must not repeat under the same key; drawing a new one also makes equal passwords
    // look different when stored.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()),
                          static_cast<unsigned long long>(message.size()), nonce,
                          reinterpret_cast<const unsigned char *>(key.constData()));
    return kPrefix + QString::fromLatin1(out.toBase64());
}

QString unprotect(const QString &stored)
{
    if (!stored.startsWith(kPrefix) || !sodiumReady())
        return stored;
    // Strict decoding yields an empty array for malformed Base64, which the length check below
    // then turns away.
    const QByteArray data = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1(),
                                                   QByteArray::AbortOnBase64DecodingErrors);
    const qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (data.size() < overhead)
        return stored;
    const QByteArray key = userKey(false);
    if (key.isEmpty())
        return stored;
    QByteArray plain(data.size() - overhead, '\0');
    const auto *nonce = reinterpret_cast<const unsigned char *>(data.constData());
    // The MAC is verified first: another key or altered data gives a nonzero result. The length
    // passed covers MAC and cipher text, but not the nonce.
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char *>(plain.data()), nonce + crypto_secretbox_NONCEBYTES,
            static_cast<unsigned long long>(data.size() - crypto_secretbox_NONCEBYTES), nonce,
            reinterpret_cast<const unsigned char *>(key.constData())) != 0)
        return stored;
    return QString::fromUtf8(plain);
}

} // namespace PasswordProtection
