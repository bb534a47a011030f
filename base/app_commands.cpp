/*
 * The function-local static builds the one command table at its first use.
 */
#include "app_commands.h"

AppCommands &AppCommands::instance()
{
    static AppCommands commands;
    return commands;
}
