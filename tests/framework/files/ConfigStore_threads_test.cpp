/*
 * Checks that one ConfigStore can be used from several threads at once. In the first test four
 * threads each write and read back 200 keys in a section of their own, while all of them list
 * section S0, which thread 0 is filling. In the second, the main thread reloads a small stream
 * fifty times while a writer thread keeps setting one key.
 */
#include "framework/files/ConfigStore.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace orvo::files {
namespace {

std::string sectionOf(int thread) {
    std::string section = "S";
    section += std::to_string(thread);
    return section;
}

TEST(ConfigStore, ThreadsShareOneStore) {
    ConfigStore store(true, true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 200; ++i) {
                std::string key = sectionOf(t);
                key += "::k";
                key += std::to_string(i);
                store.setValue(key, std::to_string(i));
                EXPECT_EQ(store.getValue(key), std::to_string(i));
                // The result is dropped: the call only makes every thread read S0 while thread 0
                // is writing it.
                store.sectionKeys(sectionOf(0));
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(store.sectionKeys(sectionOf(t)).size(), 200u);
}

// Loading re-enters the store's mutex on the loading thread while others read and write.
TEST(ConfigStore, LoadingWhileOthersReadAndWrite) {
    ConfigStore store(true, true);
    std::thread writer([&store] {
        for (int i = 0; i < 200; ++i) store.setValue("W::k", std::to_string(i));
    });
    for (int i = 0; i < 50; ++i) {
        std::istringstream in("[L]\na=1\nb=2\n");
        store.loadStream(in, true, true);
        EXPECT_EQ(store.sectionKeys("L").size(), 2u);
    }
    writer.join();
    EXPECT_EQ(store.getValue("W::k"), "199");
}

}  // namespace
}  // namespace orvo::files
