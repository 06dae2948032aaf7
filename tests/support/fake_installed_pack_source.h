#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/packs/installed_pack_source.h"

namespace snoopwick::testing {

// An installer that lists what the test puts in its index and remembers what it was asked.
class FakeInstalledPackSource : public InstalledPackSource {
public:
    explicit FakeInstalledPackSource(std::filesystem::path root) : root_(std::move(root)) {}
    void recover() override {
        calls.push_back("recover");
        if (failRecover) throw std::runtime_error("The packs folder could not be repaired.");
    }
    std::vector<InstalledPackRecord> installed() override {
        calls.push_back("installed");
        return index;
    }
    std::filesystem::path packsRoot() const override { return root_; }

    std::vector<InstalledPackRecord> index;
    std::vector<std::string> calls;
    bool failRecover = false;

private:
    std::filesystem::path root_;
};

}  // namespace snoopwick::testing
