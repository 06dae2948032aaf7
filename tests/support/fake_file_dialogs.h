#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"

namespace snoopwick::testing {

// File dialogs that the test answers. Each dialog waits, as the real one does, until the test
// chooses a file or cancels; what every dialog was opened with is kept for the test to check.
class FakeFileDialogs : public FileDialogs {
public:
    struct Request {
        bool save = false;
        std::string suggestedName;  // save dialogs only
        FileType type;
    };

    void chooseFileToOpen(const FileType& type, Chosen done) override {
        opened(Request{false, {}, type}, std::move(done));
    }
    void chooseFileToSave(const std::string& suggestedName, const FileType& type,
                          Chosen done) override {
        opened(Request{true, suggestedName, type}, std::move(done));
    }

    const std::vector<Request>& requests() const { return requests_; }
    bool showing() const { return static_cast<bool>(pending_); }

    // The grown-up picks `file` in the dialog that is showing.
    void choose(const Path& file) { answer(file); }
    void cancel() { answer(std::nullopt); }

private:
    void opened(Request request, Chosen done) {
        if (pending_) throw std::logic_error("a second file dialog opened over the first");
        requests_.push_back(std::move(request));
        pending_ = std::move(done);
    }
    void answer(std::optional<Path> file) {
        if (!pending_) throw std::logic_error("no file dialog is showing");
        Chosen done = std::move(pending_);
        pending_ = nullptr;
        done(std::move(file));
    }

    std::vector<Request> requests_;
    Chosen pending_;
};

}  // namespace snoopwick::testing
