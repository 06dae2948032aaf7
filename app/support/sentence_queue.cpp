#include "support/sentence_queue.h"

#include "support/text.h"

namespace snoopwick {
namespace {

// Shorter pieces are said together with a neighbour.
constexpr std::size_t kFewestWordsInAPiece = 3;

bool isSentenceEnd(char32_t c) {
    return c == U'.' || c == U'!' || c == U'?' || c == U'\u2026';
}

// A quote that closes after a full stop: it belongs to the sentence. A closing bracket does not
// end one: "(a big one!) barked" goes on.
bool isClosingQuote(char32_t c) {
    return c == U'"' || c == U'\'' || c == U'\u201D' || c == U'\u2019' || c == U'\u00BB';
}

// A word that starts in lower case goes on the sentence before it: "“Help!” said Pip."
bool isLowerCaseLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7);
}

bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == U'\u0085' || c == U'\u2028' || c == U'\u2029';
}

std::size_t wordCount(std::u32string_view piece) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char32_t c : piece) {
        const bool space = text::isWhiteSpace(c);
        if (!space && !inWord) ++words;
        inWord = !space;
    }
    return words;
}

// The text cut at sentence ends and line breaks, short pieces not yet joined.
std::vector<std::u32string> cutAtSentenceEnds(std::u32string_view text) {
    std::vector<std::u32string> pieces(1);
    const auto endPiece = [&] {
        if (!pieces.back().empty()) pieces.emplace_back();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isLineBreak(text[i])) {
            endPiece();
            continue;
        }
        pieces.back().push_back(text[i]);
        if (!isSentenceEnd(text[i])) continue;
        // "Really?!", "Wait..." and a closing quote stay with the sentence they end.
        while (i + 1 < text.size() && (isSentenceEnd(text[i + 1]) || isClosingQuote(text[i + 1])))
            pieces.back().push_back(text[++i]);
        // "3.5" and "example.com" go on, and so does a sentence whose next word starts in lower case.
        std::size_t next = i + 1;
        if (next < text.size() && !text::isWhiteSpace(text[next])) continue;
        while (next < text.size() && text::isWhiteSpace(text[next]) && !isLineBreak(text[next]))
            ++next;
        if (next == text.size() || !isLowerCaseLetter(text[next])) endPiece();
    }
    return pieces;
}

}  // namespace

std::vector<std::string> splitIntoSentences(std::string_view text) {
    std::vector<std::u32string> joined;
    std::u32string pending;  // short pieces waiting for the piece after them
    for (const std::u32string& cut : cutAtSentenceEnds(text::toCodePoints(text))) {
        const std::u32string piece = text::toCodePoints(text::trim(text::fromCodePoints(cut)));
        if (piece.empty()) continue;
        pending += pending.empty() ? piece : U" " + piece;
        if (wordCount(pending) >= kFewestWordsInAPiece) {
            joined.push_back(std::move(pending));
            pending.clear();
        }
    }
    if (!pending.empty()) {
        if (joined.empty())
            joined.push_back(std::move(pending));
        else
            joined.back() += U" " + pending;
    }

    std::vector<std::string> pieces;
    for (const std::u32string& piece : joined) pieces.push_back(text::fromCodePoints(piece));
    return pieces;
}

void SentenceQueue::speak(std::string_view text) {
    const std::vector<std::string> pieces = splitIntoSentences(text);
    if (pieces.empty()) {
        stop();
        return;
    }
    waiting_.assign(pieces.begin(), pieces.end());
    replaceWaiting();
}

void SentenceQueue::stop() {
    waiting_.clear();
    if (turn_ == Turn::idle) return;
    waiting_.emplace_back();
    replaceWaiting();
}

void SentenceQueue::replaceWaiting() {
    if (turn_ == Turn::waitingForStart)
        replaced_ = true;
    else
        handOverNext();
}

void SentenceQueue::pieceStarted() {
    if (turn_ != Turn::waitingForStart) return;
    turn_ = Turn::sounding;
    if (replaced_) handOverNext();
}

void SentenceQueue::pieceDone() {
    if (turn_ == Turn::sounding) handOverNext();
}

void SentenceQueue::pieceFailed() {
    if (turn_ == Turn::idle) return;
    // What a new text or a stop put in place of the failed text still goes out.
    if (!replaced_) waiting_.clear();
    handOverNext();
}

void SentenceQueue::handOverNext() {
    replaced_ = false;
    if (waiting_.empty()) {
        turn_ = Turn::idle;
        return;
    }
    const std::string piece = std::move(waiting_.front());
    waiting_.pop_front();
    if (!piece.empty()) ++piecesSaid_;
    turn_ = Turn::waitingForStart;
    // Last, because a facility may report on the piece before say_ returns.
    say_(piece);
}

}  // namespace snoopwick
