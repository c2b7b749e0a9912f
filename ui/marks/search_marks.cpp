// SPDX-License-Identifier: MPL-2.0
// The search's byte spans in a text, turned into UTF-16 ranges.
#include "ui/marks/search_marks.h"

#include <QByteArray>

namespace ui {
namespace {

store::LikeSpans spansOf(const QString &searchText)
{
    const QByteArray utf8 = searchText.toUtf8();
    return store::LikeSpans(std::string_view(utf8.constData(), size_t(utf8.size())));
}

} // namespace

SearchMarks::SearchMarks(const QString &searchText) : m_spans(spansOf(searchText)) {}

bool SearchMarks::isEmpty() const { return m_spans.marksNothing(); }

QList<MarkRange> SearchMarks::in(const QString &text, int startBefore) const
{
    QList<MarkRange> ranges;
    if (m_spans.marksNothing() || text.isEmpty() || startBefore <= 0)
        return ranges;
    const QByteArray utf8 = text.toUtf8();
    // QString::toUtf8 writes well-formed UTF-8, one sequence per character (a lone surrogate
    // becomes a replacement character): a four-byte sequence is two UTF-16 units, any other one.
    const auto unitsOf = [&utf8](qsizetype byte) {
        const auto c = static_cast<unsigned char>(utf8[byte]);
        return (c & 0xc0) == 0x80 ? 0 : c >= 0xf0 ? 2 : 1;
    };
    size_t byteLimit = std::string_view::npos;
    if (startBefore < text.size()) {
        qsizetype byte = 0;
        for (int unit = 0; unit < startBefore; ++byte)
            unit += unitsOf(byte);
        while (byte < utf8.size() && unitsOf(byte) == 0)
            ++byte; // the rest of the character the limit falls in
        byteLimit = size_t(byte);
    }
    const std::vector<store::ByteSpan> spans =
        m_spans.find(std::string_view(utf8.constData(), size_t(utf8.size())), byteLimit);
    ranges.reserve(qsizetype(spans.size()));
    size_t byte = 0;
    int unit = 0;
    const auto unitAt = [&](size_t target) {
        for (; byte < target; ++byte)
            unit += unitsOf(qsizetype(byte));
        return unit;
    };
    for (const store::ByteSpan &span : spans) {
        const int start = unitAt(span.begin);
        ranges.append({start, unitAt(span.end) - start});
    }
    return ranges;
}

} // namespace ui
