// The hero, Pobbin: one object for the whole run, in no object array. Levels
// are loaded and unloaded around him; he carries lives, points, gold and his
// power state from level to level.
#ifndef QB_OBJECTS_PLAYER_H
#define QB_OBJECTS_PLAYER_H

#include <vector>

#include "core/sprite.h"
#include "platform/hooks.h"

class cFireball;

enum PobbinType { POBBIN_DEAD = 0, POBBIN_SMALL = 1, POBBIN_BIG = 2, POBBIN_FIRE = 3 };

// Movement states, kept in cSprite::state (2 and 4 are never used).
enum PlayerState {
	PLAYER_STAND = 0,
	PLAYER_WALK = 1,
	PLAYER_FALL = 3,
	PLAYER_JUMP = 5,
	PLAYER_CLIMB = 6
};

// Slots of the hero's image list: pose * 2 + direction (0 left, 1 right);
// the two climbing pictures alternate whatever the direction.
enum PlayerImageSlot {
	PLAYER_IMG_STAND = 0,
	PLAYER_IMG_RUN = 2,
	PLAYER_IMG_FALL = 4,
	PLAYER_IMG_JUMP = 6,
	PLAYER_IMG_DEAD = 8,
	PLAYER_IMG_DUCK = 10,
	PLAYER_IMG_RUN_2 = 12,
	PLAYER_IMG_CLIMB = 14,
	PLAYER_IMAGE_SLOTS = 16
};

class cPlayer : public cHeroSprite {
public:
	cPlayer(double x = 0.0, double y = 0.0);
	~cPlayer() override;

	// One frame of the hero in a level, after the level's update pass.
	void Update() override;

	// --- Movement (player.cpp)
	// The jump key was pressed: the jump starts on the ground within 8 frames.
	void RequestJump();
	void Jump(double power, double accel, double factor);
	void UpdateJump();
	void UpdateClimbing();
	void Accelerate(double accel, double max, double turn);
	// A left or right key was released.
	void StopWalking();
	void StartDucking();
	void StopDucking();
	// The collision test calls it when the hero overlaps the middle of a
	// climbable object while up or down is held.
	void StartClimbing() override;
	// Moves by the offset when there is room there, or else by the opposite
	// offset; false when neither place is free.
	bool TryMove(double dx, double dy, bool only_check);
	// Back at the start position with all movement data cleared.
	void ResetToStart();
	// The steps of Update one by one.
	void UpdateWalking();
	void ApplyGroundFriction();
	void ApplyAirFriction();
	void ApplyGravity();
	void ApplySlideFriction();

	// --- Images, drawing and camera (player_images.cpp)
	// Builds the 16 slots of the current power state's set; with preload all
	// three sets are loaded into the image cache first.
	void LoadImages(bool preload);
	// The slot UpdateImage chooses, without the direction.
	int GetImageIndex() const;
	// Chooses the slot from the movement state and draws it.
	void UpdateImage();
	// Selects the slot and draws it, blinking while invincible.
	void DrawImage(int slot);
	// Moves the camera after the hero; center_y puts its y on him at once.
	void UpdateCamera(bool center_y);

	// --- Power states, items and death (player_power.cpp)
	// The hero collected an item: a power-up with force false, the item box's
	// falling item with force true.
	void GetItem(int item_type, bool force);
	// The blocking grow animation; only GetItem calls it.
	void PlayItemAnimation(int item_type);
	// Hurt: a big hero becomes small, a small one dies. The death may unload
	// the level and, at game over, run the main menu, which may load another
	// game: a caller that is a level object must check LevelChangedSince
	// (core/object_arrays.h) before it touches itself again.
	void DownGrade() override;
	// The new game after game over; runs the main menu before it returns.
	void ResetGame();
	// The level is completed: unloads it and runs the overworld.
	void FinishLevel();

	// --- Fireballs (fireball.cpp)
	// Mode 0 one fireball, mode 1 the ring.
	void ThrowFireball(int mode);
	void ClearFireballs();

	int pobbin_type;
	// Frames of invincibility left; while above 0 the hero blinks and cannot be hurt.
	double invincible;
	// Frames until the hero may be drawn again while invincible.
	double blink_counter;
	// Walking and climbing animation phase, 1.0 .. 8.0 once running.
	double walk_counter;
	int lives;
	// Frames for which a press of the jump key stays pending.
	double jump_request;
	// Set by a stomped enemy: the next Update bounces off it.
	bool bounce;
	double jump_accel;
	double jump_factor;
	// Frames left of the boost phase of the current jump.
	double jump_hold;
	bool ducked;
	int gold;
	int points;
	// Owned by the hero.
	std::vector<cFireball*> fireballs;

private:
	// The death sequence: the hero rises and falls out of the view, then a
	// life is lost or the game is over.
	void Die();
	// Draws the picture of a slot over the level, as in the death sequence.
	void DrawDeathPicture(int slot);
	// What the move ran into: the rebound, the touched object's answer and
	// the stops at blocks. False when that answer ended the level.
	bool RespondToCollision(int moved);
	// The weak rebound from a corner, or the head bump.
	void ReboundFromBlock(int moved);
	// The touched active object or enemy is told the hero's side of the
	// contact; false when its answer ended the level.
	bool TellTouchedObject();
	// Stops against the blocks he touches and lands on the ground.
	void StopAtContacts();
	// The walk and climb animation's phase.
	void AdvanceWalkAnimation();
	// Updates the fireballs and removes the dead ones.
	void UpdateFireballs();
};

// Where the hero's death, game over and finished level reach the level and
// the screens above it, which his class does not see. The tests and the
// benchmark put NoAction back in enter_overworld and restart_game where
// those loops would wait for keys.
struct cPlayerHooks {
	// No level: no camera modifiers.
	static void NoCameraModifiers(int* up, int* left, int* right) { *up = *left = *right = 0; }

	// The level drawn as in play, behind the death and grow pictures.
	// Set by ConnectLayers (app/game.cpp): cLevel::Draw.
	void (*draw_level)() = NoAction;
	// Set by ConnectLayers: cLevel::Unload.
	void (*unload_level)() = NoAction;
	// The loaded level's camera modifiers (0 without a level).
	// Set by ConnectLayers: the loaded level's mod_camera_* fields.
	void (*camera_modifiers)(int* up, int* left, int* right) = NoCameraModifiers;
	// Game over, first: the overworld back at its start with nothing unlocked.
	// Set by ConnectLayers: cOverworld::ResetProgress.
	void (*reset_world)() = NoAction;
	// Game over, last: the first world loaded, then the main menu's loop.
	// Set by ConnectLayers: cOverworld::LoadFirstWorld, cMenuScreens::ShowMain.
	void (*restart_game)() = NoAction;
	// A level finished: after the unload the next waypoint opens ...
	// Set by ConnectLayers: cOverworld::GotoNextWaypoint.
	void (*next_waypoint)() = NoAction;
	// ... and once the hero is reset the overworld's loop runs.
	// Set by ConnectLayers: cOverworld::Enter.
	void (*enter_overworld)() = NoAction;
};
extern cPlayerHooks PlayerHooks;

extern cPlayer* pPlayer;
// Sets pPlayer, the hero in play (or null); the core sees him through HeroInPlay.
void SetPlayer(cPlayer* player);

#endif
