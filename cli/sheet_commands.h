// The spreadsheet commands of castrel-feed: "import" and "export".
#pragma once

#include <string>
#include <vector>

/// The help lines of both commands, a literal so that the tool's usage text takes it in.
#define CASTREL_SHEET_COMMANDS_USAGE                                                                 \
    "  castrel-feed import FEED TABELLE [--columns FELD,FELD,...] [--separator ZEICHEN]\n"           \
    "                       [--encoding KODIERUNG] [--repair] [--partial]\n"                         \
    "      hängt die Zeilen einer Tabelle (.xml aus Excel 2003, .xlsx, .ods, .csv) als Einträge\n" \
    "      an FEED an; die Spalten werden aus der Kopfzeile erraten oder mit --columns der "         \
    "Reihe\n"                                                                                        \
    "      nach benannt (\"-\" überspringt eine Spalte). Felder: title, link, description, "        \
    "date,\n"                                                                                        \
    "      guid, permalink, enclosure, size, type, duration, categories, author, comments,\n"        \
    "      source, source-url, itunes-author, subtitle, summary, keywords, explicit, block,\n"       \
    "      itunes-title, episode, season, episode-type, image, content-encoded.\n"                   \
    "      Zeilen, die nicht passen, stehen auf der Standardfehlerausgabe (Rückgabewert 1).\n"      \
    "      --separator: \";\", \",\", \"|\" oder \"tab\"; --encoding: utf-8, utf-16le, "             \
    "utf-16be,\n"                                                                                    \
    "      windows-1252, latin-1 (nur CSV; sonst erkannt)\n"                                         \
    "      Ein FEED, der kein wohlgeformtes XML ist, nur mit --partial (dann das bis zum Fehler\n"   \
    "      Gelesene und die neuen Zeilen); einen beim Lesen reparierten FEED nur mit --repair.\n"    \
    "  castrel-feed export FEED AUSGABE.csv|AUSGABE.xlsx [--partial]\n"                              \
    "      schreibt alle Einträge von FEED als Tabelle mit denselben Spalten; ein fehlerhafter\n"   \
    "      FEED nur mit --partial (dann die bis zum Fehler gelesenen Einträge)\n"

/// castrel-feed import FEED SHEET [--columns …] [--separator …] [--encoding …]; args[0] is
/// "import". Returns the exit status; failures of the files are raised as exceptions.
int RunImportCommand(const std::vector<std::string> &args);
/// castrel-feed export FEED OUT.csv|OUT.xlsx; args[0] is "export".
int RunExportCommand(const std::vector<std::string> &args);
