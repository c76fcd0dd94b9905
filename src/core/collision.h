// Plain rectangle and circle overlap tests. The collision and movement of
// sprites (cSprite::CollideCheck, Move, UpdatePosition, PushOutOfMassive,
// cObjectSprite::CheckOnGround) are built on them in collision.cpp.
#ifndef QB_CORE_COLLISION_H
#define QB_CORE_COLLISION_H

#include <SDL.h>

// Strict overlap: rectangles that only share an edge do not intersect.
bool RectIntersect(const SDL_Rect* a, const SDL_Rect* b);

// Circles inscribed in two images placed with their top-left corners at
// (ax, ay) and (bx, by); the radius of each is (w + h) / 4. True when
// offset^2 >= distance^2 - (ra + rb)^2, so touching circles collide at
// offset 0. A missing image never collides.
bool CircleCollisionSurfaces(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by, int offset);

// CircleCollisionSurfaces at the rectangles' x and y. Without both images
// there is no circle to test, so the rectangles are tested instead.
bool CircleCollisionRects(SDL_Surface* a, SDL_Rect* a_rect, SDL_Surface* b, SDL_Rect* b_rect, int offset);

// Two images at two positions overlap (strictly, as RectIntersect); a
// missing image has the size 0 x 0.
bool RectCollisionSurfaces(SDL_Surface* a, int ax, int ay, SDL_Surface* b, int bx, int by);

// How the enemies' test narrows an enemy's rectangle before the overlap:
// not at all, for a mover of the enemy array, for the player.
enum EnemyShrink { SHRINK_NONE = 0, SHRINK_FOR_ENEMY = 1, SHRINK_FOR_PLAYER = 2 };
// The enemy's rectangle as that test sees it.
SDL_Rect ShrunkEnemyRect(SDL_Rect r, int shrink);

// inner lies strictly inside outer on all four sides.
bool RectInside(const SDL_Rect* inner, const SDL_Rect* outer);

// Two circles given by centre and radius: offset^2 >= distance^2 - (r1 + r2)^2.
bool CircleCollision(int x1, int y1, int r1, int x2, int y2, int r2, int offset);

#endif
