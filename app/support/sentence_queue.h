#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace snoopwick {

// The pieces in which a long text is spoken: one sentence each, split after ".", "!", "?" or "…"
// (with the closing quotes that follow) when white space comes next, and at every line
// break. A piece of fewer than three words ("Bong!", "Oh no!") goes with the piece after it, or
// with the one before when it is the last, so that the voice does not stop after every word.
// Pieces are trimmed; blank ones are dropped.
std::vector<std::string> splitIntoSentences(std::string_view text);

// Speaks a text piece by piece through a speech facility that is given one piece at a time and
// reports when it starts and when it is done. Some facilities give up on a long utterance; short
// pieces keep every word of a long text heard.
//
// A report of done moves the text on only once the facility has reported starting the piece handed
// over last: the end of a piece cut off by a stop, which some facilities report late, does not
// skip a piece of the text that follows.
class SentenceQueue {
public:
    using SayPiece = std::function<void(const std::string& piece)>;

    explicit SentenceQueue(SayPiece say) : say_(std::move(say)) {}

    // Replaces what waits by the text's pieces and hands over the first one.
    void speak(std::string_view text);
    // Drops the rest of the text; the piece being said is the facility's to stop, and what it
    // reports of that piece is ignored.
    void clear();
    // The facility started saying the piece it was handed.
    void pieceStarted();
    // The facility is done with the piece (it ended, or was stopped): the next one goes out.
    void pieceDone();

    // Whether a piece is being said or waits to be.
    bool busy() const { return current_ || !waiting_.empty(); }
    // How many pieces were handed over in all.
    std::size_t piecesSaid() const { return piecesSaid_; }

private:
    void sayNext();

    SayPiece say_;
    std::deque<std::string> waiting_;
    bool current_ = false;  // a piece was handed over and is not done
    bool started_ = false;  // ... and the facility reported starting it
    std::size_t piecesSaid_ = 0;
};

}  // namespace snoopwick
