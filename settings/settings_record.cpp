/*
 * Holds the shared settings objects as function-local statics, each built on first use.
 */
#include "settings_store.h"

TSettings &Settings()
{
    static TSettings settings;
    return settings;
}

QStringList &RecentFiles()
{
    static QStringList files;
    return files;
}

SettingsEvents &SettingsEvents::instance()
{
    static SettingsEvents events;
    return events;
}
