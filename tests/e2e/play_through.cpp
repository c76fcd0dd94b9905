#include "e2e/play_through.h"

#include <cmath>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "app/game.h"
#include "app/input.h"
#include "core/object_arrays.h"
#include "enemies/enemy.h"
#include "enemies/jpiranha.h"
#include "level/level.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/preferences.h"
#include "support/events.h"

int PlayThrough::overworld_entered = 0;

namespace {

void RecordOverworld()
{
	++PlayThrough::overworld_entered;
}

}  // namespace

void PlayThrough::SetUp()
{
	// The real pictures, sounds and levels.
	LinkGameData();
	ASSERT_TRUE(OpenGameFonts());
	GameTest::SetUp();
	// A finished level runs the overworld's loop, which waits for keys: the
	// play records that it got there instead.
	overworld_entered = 0;
	PlayerHooks.enter_overworld = RecordOverworld;
	saved_ticks_ = Framerate.GetTicks;
	saved_delay_ = Framerate.Delay;
	// Every clock reading is a frame later and waits take no time, so the
	// blocking loops (the warp's sinking, the death) run at once at about the
	// game's own speed; the main frame is set to exactly 1.0 (Frame).
	UseGameClock();
	GameMode = MODE_LEVEL;
	EditorEnabled = 0;
	CameraX = CameraY = 0.0;
	// Sound and music on, through the dummy driver: a file the play asks for
	// that is not there names itself on standard output.
	pAudio->music_enabled = true;
	EnableSound();
}

void PlayThrough::TearDown()
{
	LetGo();
	DrainEvents();
	GameTest::TearDown();
	Framerate.GetTicks = saved_ticks_;
	Framerate.Delay = saved_delay_;
}

testing::AssertionResult PlayThrough::LoadShipped(const std::string& name)
{
	const std::string path = "data/levels/" + name + ".txt";
	StdoutCapture out;
	const bool loaded = pLevel->Load(path);
	const std::string printed = out.Text();
	// The first frame after a load runs at full speed, as after any frame.
	Framerate.SpeedFactor = 1.0;
	if (!loaded || !printed.empty()) {
		return testing::AssertionFailure() << path << (loaded ? " loaded" : " did not load") << ", printed:\n"
		                                   << printed;
	}
	return testing::AssertionSuccess();
}

void Pilot::Frame()
{
	FreeRetiredObjects();
	PollEvents();
	UpdateHeldKeys();
	UpdateGame();
	Framerate.Update();
	Framerate.SpeedFactor = 1.0;
	++frames_played;
	if (frames_played % 8 == 0) {
		char line[96];
		snprintf(line, sizeof(line), "frame %d, step %zu: x %.1f y %.1f state %d ground %d\n", frames_played, step_,
		         pPlayer->posx, pPlayer->posy, pPlayer->state, pPlayer->onground);
		trail_.push_back(line);
		if (trail_.size() > 40) {
			trail_.erase(trail_.begin());
		}
	}
}

void Pilot::LetGo()
{
	for (SDLKey key : {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN}) {
		Hold(key, false);
	}
	key_held_ = SDLK_UNKNOWN;
}

void Pilot::Hold(SDLKey key, bool held)
{
	Uint8* keys = SDL_GetKeyState(nullptr);
	if ((keys[key] != 0) != held) {
		keys[key] = held ? 1 : 0;
		PushKey(key, held);
	}
}

std::string Pilot::Trail() const
{
	std::string text;
	for (const std::string& line : trail_) {
		text += line;
	}
	return text;
}

bool Pilot::EnemyAhead(double distance) const
{
	const double front = walking_ >= 0 ? pPlayer->posx + pPlayer->rect.w : pPlayer->posx;
	for (cSprite* obj : EnemyObjects) {
		const cEnemy* enemy = dynamic_cast<const cEnemy*>(obj);
		if (!enemy || enemy->dead || !enemy->massive || enemy->posy + enemy->rect.h < pPlayer->posy ||
		    enemy->posy > pPlayer->posy + pPlayer->rect.h) {
			continue;
		}
		const double gap = walking_ >= 0 ? enemy->posx - front : front - (enemy->posx + enemy->rect.w);
		if (gap >= 0.0 && gap < distance) {
			return true;
		}
	}
	return false;
}

bool Pilot::PiranhasResting(double distance, int frames) const
{
	for (cSprite* obj : EnemyObjects) {
		const cjPiranha* piranha = obj && obj->type == TYPE_JPIRANHA ? static_cast<const cjPiranha*>(obj) : nullptr;
		if (!piranha || piranha->dead) {
			continue;
		}
		const double gap = walking_ >= 0 ? piranha->posx - pPlayer->posx : pPlayer->posx - piranha->posx;
		if (gap > -pPlayer->rect.w && gap < distance && piranha->wait_counter < frames) {
			return false;
		}
	}
	return true;
}

bool Pilot::Steer(const std::vector<PilotStep>& script)
{
	if (key_held_ != SDLK_UNKNOWN && --key_frames_ <= 0) {
		Hold(key_held_, false);
		key_held_ = SDLK_UNKNOWN;
	}
	auto passed = [this](double x) { return walking_ >= 0 ? pPlayer->posx >= x : pPlayer->posx <= x; };
	auto press = [this](SDLKey key, int frames) {
		Hold(key, true);
		key_held_ = key;
		key_frames_ = frames;
	};
	while (step_ < script.size()) {
		const PilotStep& s = script[step_];
		switch (s.kind) {
		case PilotStep::RIGHT:
		case PilotStep::LEFT:
			walking_ = s.kind == PilotStep::RIGHT ? 1 : -1;
			Hold(walking_ > 0 ? SDLK_LEFT : SDLK_RIGHT, false);
			Hold(walking_ > 0 ? SDLK_RIGHT : SDLK_LEFT, true);
			break;
		case PilotStep::STOP:
			Hold(SDLK_LEFT, false);
			Hold(SDLK_RIGHT, false);
			break;
		case PilotStep::STOP_AT: {
			// The ground's friction takes 1.1 a frame off the speed.
			double slide = 0.0;
			for (double v = std::fabs(pPlayer->velx) - 1.1; v > 0.0; v -= 1.1) {
				slide += v;
			}
			if (!passed(s.x - (walking_ >= 0 ? slide : -slide))) {
				return true;
			}
			Hold(SDLK_LEFT, false);
			Hold(SDLK_RIGHT, false);
			break;
		}
		case PilotStep::AT:
			if (!passed(s.x)) {
				return true;
			}
			break;
		case PilotStep::JUMP:
			// A jump whose place the hero has left behind (in the air, say) is dropped.
			if (passed(s.x + (walking_ >= 0 ? 1.0 : -1.0) * (s.until != 0.0 ? s.until : 64.0))) {
				break;
			}
			if (key_held_ != SDLK_UNKNOWN || !passed(s.x) || pPlayer->onground == GROUND_NONE) {
				return true;
			}
			press(SDLK_UP, s.frames);
			++step_;
			return true;
		case PilotStep::STOMP:
			if (s.until != 0.0 && passed(s.until)) {
				break;
			}
			if (key_held_ != SDLK_UNKNOWN || pPlayer->onground == GROUND_NONE || !EnemyAhead(s.x)) {
				return true;
			}
			press(SDLK_UP, s.frames);
			++step_;
			return true;
		case PilotStep::UP:
		case PilotStep::DOWN:
			if (key_held_ != SDLK_UNKNOWN) {
				return true;
			}
			press(s.kind == PilotStep::UP ? SDLK_UP : SDLK_DOWN, s.frames);
			++step_;
			return true;
		case PilotStep::WAIT:
			if (++step_frames_ < s.frames) {
				return true;
			}
			step_frames_ = 0;
			break;
		case PilotStep::PIRANHAS:
			if (!PiranhasResting(s.x, s.frames)) {
				return true;
			}
			break;
		case PilotStep::LANDED:
			// Back on the ground after having left it since this step began.
			if (pPlayer->onground == GROUND_NONE) {
				airborne_ = true;
			}
			if (!airborne_ || pPlayer->onground == GROUND_NONE) {
				return true;
			}
			airborne_ = false;
			break;
		}
		++step_;
	}
	return key_held_ != SDLK_UNKNOWN;
}
