// Feeds arbitrary bytes to the runtime's image decoder, which reads .gdx files from disk: any
// input is either refused with a reason or decoded, and a decoded image encodes to a
// chain that the same decoder accepts again with the same content.

#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "sim/design/DesignImage.h"

using orvo::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    orvo::sim::DesignContent content;
    std::string error;
    if (!orvo::sim::decodeImage(data, size, &content, &error)) {
        require(!error.empty());
        return 0;
    }
    // Building the design checks more (names, ids); it may still refuse, but only with a reason.
    error.clear();
    if (!orvo::sim::loadDesignImage(data, size, &error)) require(!error.empty());

    // Re-encode without padding: the chain alone is a whole image of its own length.
    content.imageSize = 0;
    std::vector<uint8_t> chain = orvo::sim::encodeImageChain(content);
    const uint64_t length = chain.size();
    std::memcpy(chain.data() + 8, &length, sizeof length);
    orvo::sim::DesignContent again;
    require(orvo::sim::decodeImage(chain.data(), chain.size(), &again, &error));
    require(orvo::sim::encodeImageChain(again) == chain);
    return 0;
}
