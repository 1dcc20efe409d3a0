#pragma once

#include "config/RulePattern.h"

#include <QByteArray>
#include <QSet>

#include <bitset>
#include <cstddef>
#include <vector>

// The rules made of plain characters, whole (".ds_store") or with one star at an end ("._*",
// "*.tmp"), looked up at once by the name's folded form however many there are.
class LiteralRules
{
public:
    // Takes the rule when it has that form.
    bool add(const RulePattern &rule);
    // The name's folded form, each character as appendFolded writes it.
    bool matches(const char *folded, std::size_t length) const;

    // Writes a folded character as its UTF-8, and a byte that is not text as the byte 0xff
    // (never part of UTF-8) and itself: comparing such forms byte by byte, whole or at either
    // end, compares characters.
    template<class Bytes>
    static void appendFolded(char32_t c, Bytes &bytes)
    {
        const auto add = [&bytes](unsigned int byte) {
            bytes.append(char(byte));
        };
        if (RulePattern::isByteCharacter(c)) {
            add(0xff);
            add(c - RulePattern::firstByteCharacter);
        } else if (c < 0x80) {
            add(c);
        } else if (c < 0x800) {
            add(0xc0 | (c >> 6));
            add(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            add(0xe0 | (c >> 12));
            add(0x80 | ((c >> 6) & 0x3f));
            add(0x80 | (c & 0x3f));
        } else {
            add(0xf0 | (c >> 18));
            add(0x80 | ((c >> 12) & 0x3f));
            add(0x80 | ((c >> 6) & 0x3f));
            add(0x80 | (c & 0x3f));
        }
    }

private:
    // Forms anchored at the name's start, or at its end.
    struct Table
    {
        bool atEnd = false;
        QSet<QByteArray> forms;
        std::vector<std::size_t> lengths; // in order, each once
        // The forms' bytes at their anchored end: most names need no lookup at all.
        std::bitset<256> anchorBytes;

        explicit Table(bool atEnd)
            : atEnd(atEnd)
        {}
        void add(QByteArray form);
        bool holdsEnd(const char *folded, std::size_t length, std::size_t formLength) const;
    };

    Table wholeNames{false};
    Table prefixes{false};
    Table suffixes{true};
};
