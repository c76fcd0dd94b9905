// An open waypoint glows: the green of its picture takes a colour that
// rises and falls frame by frame, everything else of it stays as it is.
#include <gtest/gtest.h>
#include <vector>

#include "overworld/overworld.h"
#include "platform/globals.h"
#include "platform/image_manager.h"
#include "support/fixture.h"
#include "support/png.h"

namespace {

class WaypointGlow : public ScreenTest {
protected:
	void SetUp() override
	{
		ScreenTest::SetUp();
		pImageManager = new cImageManager();
		// Left half pure green, right half red.
		std::vector<uint8_t> rgba;
		for (int y = 0; y < 20; ++y) {
			for (int x = 0; x < 20; ++x) {
				rgba.insert(rgba.end(), {static_cast<uint8_t>(x < 10 ? 0 : 255), static_cast<uint8_t>(x < 10 ? 255 : 0),
				                         0, 255});
			}
		}
		WritePng("data/pixmaps/world/Waypoints/default_1.png", 20, 20, rgba, true);
		CameraX = CameraY = 0.0;
	}
	void TearDown() override
	{
		delete pImageManager;
		pImageManager = nullptr;
		ScreenTest::TearDown();
	}
};

TEST_F(WaypointGlow, GreenTakesTheGlowOfEachFrameAndTheRestStays)
{
	cWaypoint waypoint;
	waypoint.rect.x = 40;
	waypoint.rect.y = 30;
	waypoint.access = true;
	for (int frame = 0; frame < 60; ++frame) {
		SDL_FillRect(Screen, nullptr, 0);
		waypoint.Draw();
		const Uint8 g = static_cast<Uint8>((static_cast<int>(waypoint.glow) + 100) % 256);
		ASSERT_EQ(ScreenPixel(42, 35), SDL_MapRGB(Screen->format, 250, g, 10)) << "frame " << frame;
		ASSERT_EQ(ScreenPixel(55, 35), SDL_MapRGB(Screen->format, 255, 0, 0)) << "frame " << frame;
	}
	// Rising to above 120 and falling again: the colour went both ways.
	EXPECT_FALSE(waypoint.glow_rising);

	// A locked waypoint is not drawn.
	waypoint.access = false;
	SDL_FillRect(Screen, nullptr, 0);
	waypoint.Draw();
	EXPECT_EQ(ScreenPixel(42, 35), 0u);
}

}  // namespace
