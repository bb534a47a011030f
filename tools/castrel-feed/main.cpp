#include "feed_parser.h"

#include <iostream>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    castrel::TFeedParser parser;
    const int slot = parser.OpenFile(argv[2]);
    if (slot < 0) {
        std::cerr << "Unbekannter Feed-Typ\n";
        return 3;
    }
    std::cout << parser.Items(slot).SaveToString();
    return 0;
}
