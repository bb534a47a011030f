// The editor's round trip without the command-line tool around it: open a feed file and
// save it with the writer of its own type. roundtrip.sh uses it where castrel-feed has
// no "roundtrip" command, so the figures stay comparable across both.
#include "model/feed_parser.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::cerr << "usage: castrel_roundtrip IN OUT\n";
        return 2;
    }
    try {
        castrel::TFeedParser parser;
        const int slot = parser.OpenFile(argv[1]);
        if (slot < 0) {
            std::cerr << "Unbekannter Feed-Typ\n";
            return 3;
        }
        parser.Items(slot).SaveToFile(argv[2]);
    } catch (const std::exception &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
