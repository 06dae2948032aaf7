#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace snoopwick {

// The pieces in which a long text is spoken: one sentence each, split at every line break and
// after ".", "!", "?" or "…" (with the closing quotes that follow) when white space comes next and
// the next word does not start in lower case. A piece of fewer than three words ("Bong!", "Oh
// no!") goes with the piece after it, or with the one before when it is the last, so that the voice
// does not stop after every word. Pieces are trimmed; blank ones are dropped.
std::vector<std::string> splitIntoSentences(std::string_view text);

// Speaks a text piece by piece through a speech facility that is given one utterance at a time
// and reports, possibly later but in order, when it starts one, when it is done with it (it ended or
// was cut off) and when it fails. A long utterance keeps the facility busy and cannot be cut off
// until it is synthesised; some facilities give up on one. Short pieces keep every word heard.
//
// So that no report is taken for the wrong utterance, nothing new is handed over while the
// facility has not yet reported starting (or failing) the utterance before: a new text or a stop
// waits for that report, and reports of done that come meanwhile belong to an earlier utterance.
class SentenceQueue {
public:
    // The facility's side. An empty `piece` asks it to fall silent: it cuts off what it is saying
    // and reports on that as on a piece.
    using SayPiece = std::function<void(const std::string& piece)>;

    explicit SentenceQueue(SayPiece say) : say_(std::move(say)) {}

    // Replaces the rest of the text before, and hands over the first piece, which cuts off the
    // piece before it.
    void speak(std::string_view text);
    // Drops the rest of the text, and asks the facility to fall silent if it is saying anything.
    void stop();

    // The facility's reports on the utterance it was handed last.
    void pieceStarted();
    void pieceDone();
    // A facility that failed would fail the next piece too: the rest of the text is dropped.
    void pieceFailed();

    // Whether an utterance is being said or waits to be.
    bool busy() const { return turn_ != Turn::idle || !waiting_.empty(); }
    // The piece that goes out after the one handed over last, if one waits: a facility may prepare
    // it meanwhile. Empty when none waits, or a stop does.
    std::string nextPiece() const { return waiting_.empty() ? std::string() : waiting_.front(); }
    // How many pieces of text were handed over in all.
    std::size_t piecesSaid() const { return piecesSaid_; }

private:
    enum class Turn { idle, waitingForStart, sounding };

    // What waits was replaced: it goes out now, or once the facility reports a start.
    void replaceWaiting();
    void handOverNext();

    SayPiece say_;
    std::deque<std::string> waiting_;  // an empty piece is the silence that a stop asks for
    Turn turn_ = Turn::idle;
    bool replaced_ = false;  // a new text or a stop came while the last utterance waited to start
    std::size_t piecesSaid_ = 0;
};

}  // namespace snoopwick
