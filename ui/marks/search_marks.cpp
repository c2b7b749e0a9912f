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

QList<MarkRange> SearchMarks::in(const QString &text) const
{
    QList<MarkRange> ranges;
    if (m_spans.marksNothing() || text.isEmpty())
        return ranges;
    const QByteArray utf8 = text.toUtf8();
    const std::vector<store::ByteSpan> spans =
        m_spans.find(std::string_view(utf8.constData(), size_t(utf8.size())));
    if (spans.empty())
        return ranges;
    ranges.reserve(qsizetype(spans.size()));
    // QString::toUtf8 writes well-formed UTF-8, one sequence per character (a lone surrogate
    // becomes a replacement character): a four-byte sequence is two UTF-16 units, any other one.
    size_t byte = 0;
    int unit = 0;
    const auto unitAt = [&](size_t target) {
        for (; byte < target; ++byte) {
            const auto c = static_cast<unsigned char>(utf8[qsizetype(byte)]);
            if ((c & 0xc0) != 0x80)
                unit += c >= 0xf0 ? 2 : 1;
        }
        return unit;
    };
    for (const store::ByteSpan &span : spans) {
        const int start = unitAt(span.begin);
        ranges.append({start, unitAt(span.end) - start});
    }
    return ranges;
}

} // namespace ui
