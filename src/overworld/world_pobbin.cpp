/*
 * Animates the map hero and measures the path under him by reading colours from the layer picture.
 * Whoever changes his direction calls LoadImages next, which swaps in the frames that Draw then
 * steps through. The overworld's walk takes the foot point from here for its wall test, and
 * CenterOnPath uses the same point to count free path on both sides and nudge him toward the
 * middle. The layer must be locked by the caller while its pixels are read.
 */
#include "overworld/world_pobbin.h"

#include <cstdio>
#include <string>

#include "overworld/overworld.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/video.h"

namespace {

// Only the first count entries of frames are used. A larger time keeps each frame on the screen
// longer.
struct ImageSet {
	const char* frames[4];
	unsigned int count;
	double time;
};

const ImageSet kSmallLeft = {{"world/pobbin/small/left.png", "world/pobbin/small/left_1.png",
                              "world/pobbin/small/left.png", "world/pobbin/small/left_2.png"},
                             4, 1.7};
const ImageSet kSmallRight = {{"world/pobbin/small/right.png", "world/pobbin/small/right_1.png",
                               "world/pobbin/small/right.png", "world/pobbin/small/right_2.png"},
                              4, 1.7};
const ImageSet kSmallUp = {{"world/pobbin/small/up_1.png", "world/pobbin/small/up.png",
                            "world/pobbin/small/up_1.png", "world/pobbin/small/up_2.png"},
                           4, 2.0};
const ImageSet kSmallDown = {{"world/pobbin/small/down.png", "world/pobbin/small/down_1.png",
                              "world/pobbin/small/down.png", "world/pobbin/small/down_2.png"},
                             4, 2.0};
const ImageSet kDog = {{"world/pobbin/dog/d1.png", "world/pobbin/dog/d2.png", nullptr, nullptr}, 2, 3.0};

}  // namespace

// Fractions are dropped before the layer's position is taken off: x = 120.9 with the layer at 50
// reads picture column 70.
cColor LayerColorAt(const cLayer* layer, double x, double y)
{
	if (!layer || !layer->image) {
		return cColor(0, 0, 0, 0);
	}
	// The point relative to the picture, in 16 bits as the layer's position.
	const int px = static_cast<Sint16>(static_cast<int>(x) - layer->x);
	const int py = static_cast<Sint16>(static_cast<int>(y) - layer->y);
	return cColor(GetPixel(layer->image, px, py), layer->image->format);
}

cWorld_Pobbin::cWorld_Pobbin()
	: cSprite(nullptr, 0.0, 0.0), pobbin_state(WORLD_POBBIN_SMALL), anim_counter(0.0), frame_time(0.0),
	  frame_count(0), arriving(false), path_up(0), path_down(0), path_left(0), path_right(0)
{
}

cWorld_Pobbin::~cWorld_Pobbin()
{
	Clear();
}

// Forgets the frame pointers without freeing the surfaces, which belong to the image cache. The
// animation starts over.
void cWorld_Pobbin::Clear()
{
	images.clear();
	anim_counter = 0.0;
	frame_time = 0.0;
	frame_count = 0;
}

void cWorld_Pobbin::PreloadImages()
{
	for (const ImageSet* set : {&kSmallLeft, &kSmallRight, &kSmallUp, &kSmallDown, &kDog}) {
		for (unsigned int i = 0; i < set->count; ++i) {
			// A missing one is reported when the hero needs it, not here.
			if (FileExists(std::string("data/pixmaps/") + set->frames[i])) {
				GetImage(set->frames[i]);
			}
		}
	}
}

void cWorld_Pobbin::LoadImages()
{
	Clear();
	const ImageSet* set = nullptr;
	if (pobbin_state == WORLD_POBBIN_SMALL) {
		switch (direction) {
		case DIR_LEFT: set = &kSmallLeft; break;
		case DIR_RIGHT: set = &kSmallRight; break;
		case DIR_UP: set = &kSmallUp; break;
		// This also covers DIR_UNDEFINED, so a standing hero faces down.
		default: set = &kSmallDown; break;
		}
	} else if (pobbin_state == WORLD_POBBIN_DOG) {
		set = &kDog;
	} else {
		printf("Unsupported Pobbin state : %d\n", pobbin_state);
		pobbin_state = WORLD_POBBIN_SMALL;
		// The state is repaired but no frames are loaded in this call. Until the next one images
		// stays empty, and SetPobbinDirection refuses to move him.
		return;
	}
	for (unsigned int i = 0; i < set->count; ++i) {
		images.push_back(GetImage(set->frames[i]));
	}
	frame_count = set->count;
	frame_time = set->time;
	if (!images.empty()) {
		// Shows the new direction at once instead of waiting for the next animation step.
		SetImage(images[0], false);
	}
}

void cWorld_Pobbin::Draw(SDL_Surface*)
{
	anim_counter += Framerate.SpeedFactor;
	if (pobbin_state == WORLD_POBBIN_SMALL) {
		// Each frame shows for frame_count x frame_time frames, then the set repeats.
		for (unsigned int i = 0; i <= 4; ++i) {
			// With 4 frames and a time of 1.7 each picture lasts 6.8 units, so the limits are 6.8,
			// 13.6, 20.4 and 27.2. From 27.2 up to 34 the counter goes back to 0 and the last
			// picture stays for that one call.
			if (anim_counter < frame_count * (i + 1) * frame_time) {
				if (i + 1 > frame_count) {
					anim_counter = 0.0;
				} else if (i < images.size()) {
					SetImage(images[i], false);
				}
				break;
			}
		}
	} else {
		printf("Animation state error : %d\n", pobbin_state);
	}
	cSprite::Draw(Screen);
}

void cWorld_Pobbin::GetFootPoint(double* x, double* y) const
{
	// The first frame is measured, not the one on show, so the feet do not jump when frames differ
	// in size. A 25 x 30 picture puts them 12 right of and 24 below his position.
	const int w = images.empty() || !images[0] ? 0 : images[0]->w;
	const int h = images.empty() || !images[0] ? 0 : images[0]->h;
	*x = posx + w / 2;
	*y = posy + h / 1.25;
}

void cWorld_Pobbin::UpdatePathDistances(unsigned int n, const cLayer* layer)
{
	path_up = path_down = path_left = path_right = 0;
	if (!layer) {
		return;
	}
	double fx = 0.0;
	double fy = 0.0;
	GetFootPoint(&fx, &fy);
	const int x = static_cast<Sint16>(static_cast<int>(fx));
	const int y = static_cast<Sint16>(static_cast<int>(fy));
	struct Walk {
		int dx, dy;
		unsigned int* count;
	} const walks[] = {{0, -1, &path_up}, {0, 1, &path_down}, {-1, 0, &path_left}, {1, 0, &path_right}};
	for (const Walk& walk : walks) {
		// The foot pixel itself is counted in each direction, so all four counts are 0 when he
		// stands off the path.
		for (unsigned int i = 0; i <= n; ++i) {
			const int px = x + walk.dx * static_cast<int>(i);
			const int py = y + walk.dy * static_cast<int>(i);
			if (LayerColorAt(layer, px, py) != layer->path_color) {
				break;
			}
			++*walk.count;
		}
	}
}

void cWorld_Pobbin::CenterOnPath(double speed, int threshold, const cLayer* layer, bool on_waypoint)
{
	if (on_waypoint) {
		return;
	}
	// The counts end at 26, so in a wide open area both sides are equal and he is not moved.
	UpdatePathDistances(25, layer);
	const double step = speed * Framerate.SpeedFactor;
	if (direction == DIR_LEFT || direction == DIR_RIGHT) {
		// With 4 pixels free above and 20 below, d is 16. That is over a threshold of 5, so he
		// moves down by one step.
		const int d = static_cast<int>(path_down) - static_cast<int>(path_up);
		if (d > threshold) {
			posy += step;
		} else if (d < -threshold) {
			posy -= step;
		}
	} else if (direction == DIR_UP || direction == DIR_DOWN) {
		// Here the difference is left minus right, so a positive d means more room on the left and
		// posx gets smaller.
		const int d = static_cast<int>(path_left) - static_cast<int>(path_right);
		if (d > threshold) {
			posx -= step;
		} else if (d < -threshold) {
			posx += step;
		}
	}
}
