#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

// Root may read and write any file, so a file's permissions stop only an ordinary user: while this object
// lives, a process running as root runs as the nobody user (keeping root as its saved identity, to take it
// back for the clean-up). An ordinary user stays who they are. Whatever the test makes while it lives
// belongs to that user, so create the test's folders after it.
class AsOrdinaryUser {
public:
    static constexpr uid_t kNobody = 65534;

    AsOrdinaryUser() : wasRoot_(geteuid() == 0) {
        if (!wasRoot_) {
            return;
        }
        groups_.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
        getgroups(static_cast<int>(groups_.size()), groups_.data());
        EXPECT_EQ(setgroups(0, nullptr), 0);
        EXPECT_EQ(setresgid(kNobody, kNobody, 0), 0);
        EXPECT_EQ(setresuid(kNobody, kNobody, 0), 0);
    }
    ~AsOrdinaryUser() {
        if (wasRoot_) {
            EXPECT_EQ(setresuid(0, 0, 0), 0);
            EXPECT_EQ(setresgid(0, 0, 0), 0);
            EXPECT_EQ(setgroups(groups_.size(), groups_.data()), 0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool wasRoot_;
    std::vector<gid_t> groups_;
};
