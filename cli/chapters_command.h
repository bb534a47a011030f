// The chapters command of castrel-feed: the chapters of an MP3 or a chapters file as JSON.
#pragma once

#include <string>
#include <vector>

/// The help lines of the command, a literal so that the tool's usage text takes it in.
#define CASTREL_CHAPTERS_COMMAND_USAGE                                                             \
    "  castrel-feed chapters MEDIEN.mp3|KAPITEL.json [--out AUSGABE.json]\n"                       \
    "      gibt die Kapitel (ID3-Kapitelrahmen einer MP3-Datei oder eine Kapiteldatei) im\n"       \
    "      JSON-Kapitelformat 1.2 des Podcast Index aus oder schreibt sie nach AUSGABE.json;\n"    \
    "      Zweifelhaftes (Reihenfolge, Adressen, Orte) steht auf der Standardfehlerausgabe\n"

/// castrel-feed chapters FILE [--out OUT]; args[0] is "chapters". Returns the exit status;
/// failures of the files are raised as exceptions.
int RunChaptersCommand(const std::vector<std::string> &args);
