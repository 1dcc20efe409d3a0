/*
 * Sorts rules of plain characters into three hash tables, for whole names, prefixes and suffixes,
 * and looks folded names up in them. Adding a rule picks its table from where its star stands;
 * matching tests one anchor byte, then hashes the name's start or end at the lengths that table
 * holds. Rule and name must both be folded by appendFolded, since the comparison is byte by byte.
 */
#include "cleanup/engine/LiteralRules.h"

#include <algorithm>

bool LiteralRules::add(const RulePattern &rule)
{
    const bool plain = std::all_of(rule.positions.begin(), rule.positions.end(),
                                   [](const RulePattern::Position &position) {
                                       return position.kind == RulePattern::Position::Kind::Literal;
                                   });
    const std::size_t length = rule.positions.size();
    const std::size_t runs = rule.runEnds.size();
    // The first run's end places the star: 3 of 3 positions for "tmp*", 0 of 4 for "*.tmp".
    Table *table = runs == 1                                     ? &wholeNames
                   : runs == 2 && rule.runEnds.front() == length ? &prefixes
                   : runs == 2 && rule.runEnds.front() == 0      ? &suffixes
                                                                 : nullptr;
    // A lone star has no positions and is refused here, as Table::add reads the form's first or
    // last byte.
    if (!plain || length == 0 || !table)
        return false;
    QByteArray form;
    for (const RulePattern::Position &position : rule.positions)
        appendFolded(position.literal, form);
    table->add(form);
    return true;
}

void LiteralRules::Table::add(QByteArray form)
{
    const auto length = std::size_t(form.size());
    // Keeps lengths sorted and unique, which the binary search and the early break in matches rely
    // on.
    const auto at = std::lower_bound(lengths.begin(), lengths.end(), length);
    if (at == lengths.end() || *at != length)
        lengths.insert(at, length);
    anchorBytes.set(static_cast<unsigned char>(atEnd ? form.back() : form.front()));
    forms.insert(std::move(form));
}

// Whether the name's first or last formLength bytes are one of the forms.
bool LiteralRules::Table::holdsEnd(const char *folded, std::size_t length,
                                   std::size_t formLength) const
{
    const char *start = atEnd ? folded + length - formLength : folded;
    return forms.contains(QByteArray::fromRawData(start, qsizetype(formLength)));
}

bool LiteralRules::matches(const char *folded, std::size_t length) const
{
    if (length == 0)
        return false;
    const auto anchoredIn = [&](const Table &table) {
        return table.anchorBytes.test(
            static_cast<unsigned char>(table.atEnd ? folded[length - 1] : folded[0]));
    };
    if (anchoredIn(wholeNames) &&
        std::binary_search(wholeNames.lengths.begin(), wholeNames.lengths.end(), length) &&
        wholeNames.holdsEnd(folded, length, length))
        return true;
    for (const Table *table : {&prefixes, &suffixes}) {
        if (!anchoredIn(*table))
            continue;
        for (const std::size_t formLength : table->lengths) {
            // Also keeps holdsEnd from starting before the name: ".tmp" in "a.tmp" starts at 5 - 4
            // = 1.
            if (formLength > length)
                break;
            if (table->holdsEnd(folded, length, formLength))
                return true;
        }
    }
    return false;
}
