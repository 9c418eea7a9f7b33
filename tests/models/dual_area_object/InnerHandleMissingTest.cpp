// An applet object whose inner SDK handle is missing: the forwarding exports answer -12 and
// store it, whether the SDK procedure is missing too or present, and never call the SDK.
#include <functional>
#include <string>

#include "framework/applet/StdEntry.h"
#include "models/dual_area/FgZtWrapperImpl.h"
#include "tests/models/dual_area_object/ObjectFixture.h"

namespace {

using object_test::ObjectFixture;
using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::FgZtWrapperImpl;
using orvo::models::dual_area::memberOf;

class InnerHandleMissingTest : public ObjectFixture {};

struct Forwarder {
    const char* name;
    std::function<int32_t(void*)> call;
};

const Forwarder kForwarders[] = {
    {"Fg_AcquireEx", [](void* r) { return Fg_AcquireEx(r, 0, 1, 0, 0); }},
    {"Fg_stopAcquireEx", [](void* r) { return Fg_stopAcquireEx(r, 0, 0, 0); }},
    {"Fg_getLastPicNumberEx", [](void* r) { return static_cast<int32_t>(Fg_getLastPicNumberEx(r, 0, 0)); }},
    {"Fg_getLastPicNumberBlockingEx",
     [](void* r) { return static_cast<int32_t>(Fg_getLastPicNumberBlockingEx(r, 1, 0, 10, 0)); }},
    {"Fg_getStatusEx", [](void* r) { return static_cast<int32_t>(Fg_getStatusEx(r, 0, 0, 0, 0)); }},
    {"Fg_getAppletId", [](void* r) { return Fg_getAppletId(r, 0); }},
};

TEST_F(InnerHandleMissingTest, ForwardingExportsAnswerMinus12AndCallNothing) {
    FgZtWrapperImpl object(memberOf(DualAreaApplet::kMosaic));
    orvo::applet::FgZtWrapper* base = &object;
    void* record[1] = {base};
    sdk_->forwardResult = 77;

    // First without any SDK bound, then bound to the host's SDK (which has AcquireEx, getStatusEx
    // and getAppletId) but with no inner handle opened.
    for (const bool bound : {false, true}) {
        if (bound) {
            ASSERT_EQ(object.binding().bindSdkLibrary(orvo::applet::kSdkLibraryName, object.getLogger()), 0);
            ASSERT_EQ(object.binding().getInnerHandle(), nullptr);
        }
        for (const Forwarder& f : kForwarders) {
            object.binding().setLastError(0);
            EXPECT_EQ(f.call(record), -12) << f.name << (bound ? " (bound)" : " (unbound)");
            EXPECT_EQ(Fg_getLastErrorNumber(record), -12) << f.name;
        }
    }
    EXPECT_EQ(sdk_->forwardedCalls, 0);
    EXPECT_EQ(sdk_->lastErrorCalls, 0);
}

}  // namespace
