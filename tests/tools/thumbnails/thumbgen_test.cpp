/*
 * Renders one board twice, on a transparent and on a white background, and lays the first over
 * white by hand to compare the two.
 */
#include "tools/thumbnails/thumbgen.hpp"

#include <gtest/gtest.h>

#include "runtime/data/files.hpp"
#include "support/boards.hpp"
#include "support/host/stage_rig.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

TEST(Thumbgen, LaidOverAColourATransparentThumbnailLooksLikeOneDrawnOnIt) {
    StageRig rig;
    const TempFolder folder;
    const auto render = [&](Color bg) {
        thumbgen(rig.stage, board_from_text("1 2 . | 3 1 2 | . 3 ."), folder.path() / "thumb.png", bg, 90);
        return decode_png(read_required_file(folder.path() / "thumb.png"));
    };
    const Image clear = render(Color(0));
    const Image on_white = render(white);
    ASSERT_EQ(ivec2(clear.width, clear.height), ivec2(90));

    int soft_pixels = 0;
    for (int y = 0; y < clear.height; ++y) {
        for (int x = 0; x < clear.width; ++x) {
            const double alpha = clear.pixel(x, y)[3] / 255.0;
            soft_pixels += alpha > 0.2 && alpha < 0.8;
            // The usual blend for colours not multiplied by alpha: 200 at alpha 0.5 gives 100 +
            // 127.5 = 227.5. The tolerance of 3 leaves room for rounding.
            ASSERT_NEAR(clear.pixel(x, y)[0] * alpha + 255 * (1 - alpha), on_white.pixel(x, y)[0], 3);
        }
    }
    // Without partly transparent edge pixels, the comparison would say nothing about blending.
    EXPECT_GT(soft_pixels, 0);
}

}  // namespace
}  // namespace quorvel
