// The sprite base classes every drawable object of the game derives from.
#ifndef QB_CORE_SPRITE_H
#define QB_CORE_SPRITE_H

#include <SDL.h>
#include <vector>

#include "platform/video.h"

enum SpriteType {
	TYPE_SPRITE = 1,
	TYPE_ENEMY = 2,
	TYPE_PLAYER = 3,
	TYPE_ACTIVESPRITE = 4,
	TYPE_HALFMASSIVE = 5,
	TYPE_CLOUD = 7,
	TYPE_GOLDPIECE = 8,
	TYPE_STATUSTEXT = 9,
	TYPE_SKWIB = 10,
	TYPE_PLAYERPOINTS = 12,
	TYPE_TIMEDISPLAY = 13,
	TYPE_DEBUGDISPLAY = 14,
	TYPE_LIVEDISPLAY = 15,
	TYPE_GOLDDISPLAY = 16,
	TYPE_MENUBACKGROUND = 17,
	TYPE_LEVELEXIT = 18,
	TYPE_TURTLE = 19,
	TYPE_ENEMYSTOPPER = 20,
	TYPE_GOLDBOX = 21,
	TYPE_BOUNCINGGOLDPIECE = 22,
	TYPE_POWERUP = 23,
	TYPE_FIREPLANT = 24,
	TYPE_MUSHROOM_RED = 25,
	TYPE_BONUSBOX_AUTO = 26,
	TYPE_SPINBOX = 27,
	TYPE_FIREBALL = 28,
	TYPE_JPIRANHA = 29,
	TYPE_DARTLE = 30,
	TYPE_BONUSBOX_LIFE = 31,
	TYPE_ITEMBOX = 32,
	TYPE_MUSHROOM_GREEN = 35,
	TYPE_REX = 36,
	TYPE_MOON = 37
};

enum SpriteArray {
	ARRAY_MASSIVE = 1,
	ARRAY_PASSIVE = 2,
	ARRAY_ENEMY = 3,
	ARRAY_ACTIVE = 4,
	ARRAY_HUD = 5,
	ARRAY_ANIM = 6
};

enum CollideKind {
	COLLIDE_NONE = 0,
	COLLIDE_MASSIVE = 1,
	COLLIDE_ACTIVE = 2,
	COLLIDE_ENEMY = 3,
	COLLIDE_PLAYER = 4,
	// Only the editor's picking uses these.
	COLLIDE_PASSIVE = 5,
	COLLIDE_EDITOR_ITEM = 6,
	COLLIDE_EDITOR_MENU = 7,
	COLLIDE_SCROLLER = 8,
	COLLIDE_DIALOG = 10
};

enum Direction {
	DIR_UNDEFINED = -1,
	DIR_LEFT = 0,
	DIR_RIGHT = 1,
	DIR_UP = 2,
	DIR_DOWN = 3,
	DIR_FIRST = 100,
	DIR_LAST = 101
};

enum GroundState {
	GROUND_NONE = 0,
	GROUND_MASSIVE = 1,
	GROUND_HALFMASSIVE = 2
};

enum MoveResult {
	MOVE_NO_COLLISION = -1,
	MOVE_BLOCKED_X = 10,
	MOVE_BLOCKED_Y = 11,
	MOVE_BLOCKED_BOTH = 20
};


class cSprite {
public:
	cSprite(SDL_Surface* new_image = nullptr, double x = 0.0, double y = 0.0);
	virtual ~cSprite();

	virtual void Draw(SDL_Surface* target);
	virtual void Update();
	virtual void PlayerCollision(int direction);
	virtual void EnemyCollision(int direction);
	virtual void BoxCollision(int direction, SDL_Rect* box_rect);
	virtual void DownGrade();

	void SetImage(SDL_Surface* new_image, bool new_start_image = false);
	void SetPos(double x, double y);
	void AddVelocity(double vx, double vy, bool real = false);
	// velx and vely of that speed in that direction (degrees, y grows downward).
	void SetVelocityByAngle(double angle, double speed);
	bool IsOnScreen() const;
	// Places rect at a level position (RectCoord of both), telling the
	// collision index when it moved.
	void MoveRectTo(double x, double y);
	void ResetCollision();
	void SetCollisionDirection(SDL_Rect* own, SDL_Rect* other);

	// Collision and movement.
	int CollideCheck(int x, int y, int w, int h, bool only_check, bool debug_draw = false);
	int Move(double vx, double vy, bool real = false, bool force = false);
	int UpdatePosition();
	void PushOutOfMassive();

	SDL_Surface* image;
	SDL_Surface* start_image;
	// Where the object was last drawn; what the collision test tests. Moved
	// through Draw or MoveRectTo and sized through SetImage or SetImageNum,
	// which keep the collision index informed (core/collision_index.h).
	SDL_Rect rect;
	double velx, vely;
	double posx, posy;
	double start_posx, start_posy;
	int type;
	int array;
	int direction;
	int onground;
	int collision_direction;
	bool hit_top, hit_bottom, hit_right, hit_left;
	int collision_kind;
	int collision_index;
	bool circle_collision;
	bool halfmassive;
	bool massive;
	bool climbable;
	bool visible;
	bool spawned;
	int state;
	int uid;

protected:
	// Editor only: the start rectangle filled half see-through in that colour
	// (rect is put back at the start position first).
	void DrawStartMarker(SDL_Surface* target, Uint8 r, Uint8 g, Uint8 b);
};

// The rectangle of the object that sprite's collision record names; all zero
// when the record names nothing or an index that is no longer valid.
SDL_Rect GetCollisionObjectRect(const cSprite* sprite);

class cObjectSprite : public cSprite {
public:
	cObjectSprite(double x = 0.0, double y = 0.0);
	~cObjectSprite() override;

	void SetImageNum(unsigned int n);
	void CheckOnGround();

	int image_num;
	std::vector<SDL_Surface*> images;
};

class cActiveSprite : public cSprite {
public:
	cActiveSprite(double x = 0.0, double y = 0.0);

	void Update() override;
	void PlayerCollision(int direction) override;
	void EnemyCollision(int direction) override;
	void BoxCollision(int direction, SDL_Rect* box_rect) override;
};

// The hero as the core sees him. His class (cPlayer) lives above the core, so
// the collision test reaches him through this: it tests him apart from the
// arrays, starts his climbing, and god mode throws him back up.
class cHeroSprite : public cObjectSprite {
public:
	cHeroSprite(double x = 0.0, double y = 0.0);

	// The hero overlaps the middle of a climbable object while up or down is held.
	virtual void StartClimbing() = 0;

	bool god_mode;
};

// The hero in play (pPlayer, the one pointer to him), null while there is
// none. Defined beside pPlayer, above the core: the core asks for him here
// instead of keeping a second pointer that must be kept in step.
cHeroSprite* HeroInPlay();

// An invisible wall for enemies, shown only in the editor.
class cEnemyStopper : public cSprite {
public:
	cEnemyStopper(double x = 0.0, double y = 0.0);

	void Draw(SDL_Surface* target) override;
};

#endif
