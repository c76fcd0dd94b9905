#include "level/level.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "core/animation.h"
#include "core/collision_index.h"
#include "core/object_arrays.h"
#include "core/sprite.h"
#include "hud/debug_display.h"
#include "hud/hud_manager.h"
#include "hud/time_display.h"
#include "level/background.h"
#include "objects/player.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/framerate.h"
#include "platform/globals.h"
#include "platform/helpers.h"
#include "platform/joystick.h"
#include "platform/preferences.h"
#include "platform/text_lines.h"
#include "platform/video.h"

cLevel* pLevel = nullptr;
cLevelEditorHooks LevelEditorHooks = {};

static const char* const DEFAULT_MUSIC = "data/music/land/land_1.ogg";

static std::string LevelDir()
{
	return pPreferences->level_dir;
}

cLevel::cLevel()
	: music_valid(false), mod_camera_up(0), mod_camera_left(0), mod_camera_right(0), engine_version(-1),
	  background(new cBackground()), read_only_to_line(-1)
{
	music.reserve(150);
	levelfile.reserve(150);
}

cLevel::~cLevel()
{
	Unload();
	delete background;
	background = nullptr;
}

bool cLevel::Load(std::string path)
{
	if (path.size() < 3) {
		return false;
	}
	// Only a regular file is a level: a folder would open and read as an
	// empty level, and a fifo would never answer.
	if (!FileExists(path)) {
		printf("Could not load Level : %s\n", path.c_str());
		return false;
	}

	Unload();

	music = DEFAULT_MUSIC;
	music_valid = FileExists(music);
	// The colours stay as the level before left them.
	background->SetType(0);
	background->SetGradientDirection(1);
	background->SetImage("game/background/wood_1.png", "");

	levelfile = path;
	loaded_path = path;

	read_only_to_line = -1;
	const int reason = ReadTextFileLines(
		path, LevelLineRules, [this](const std::string& line, int line_number) { ParseLine(line, line_number); },
		&read_only_to_line);
	if (reason != 0) {
		// Gone or changed since the test above: what was read stands, and the
		// file is never saved over.
		printf("Warning : %s could not be read whole\nReason : %s\n", path.c_str(), strerror(reason));
		read_only_to_line = 0;
	} else if (read_only_to_line >= 0) {
		printf("Warning : %s : line %d is too long, the level is read only up to it\n", path.c_str(),
		       read_only_to_line);
	}

	if (engine_version < 0) {
		engine_version = 0;
	}
	pHudManager->Load();
	// Decoded here, once, so that no sound waits for its file while the
	// level plays.
	pAudio->DecodeGameSounds();
	// And its tune loaded and, when nothing plays, its decoder set up.
	if (music_valid) {
		pAudio->PrepareMusic(music);
	}
	// The view starts where a restart puts it, whatever screen came before
	// (the map's camera lies far above a level's): the hero starts in it.
	CameraX = 0.0;
	CameraY = 0.0;
	// The level's first frame draws its pictures without encoding them, and
	// finds the collision index built.
	PrepareCachedImages();
	PrepareCollisionIndex();
	// The time spent loading moves nothing.
	Framerate.Reset();
	pAudio->FadeOutMusic(1000, false);
	if (music_valid) {
		pAudio->PlayMusic(music, -1, false, 1000);
	}
	return true;
}

bool cLevel::LoadDestination(const std::string& path)
{
	if (!IsInsideLevelDir(path)) {
		printf("Error : Level %s is not inside the level directory %s\n", path.c_str(), LevelDir().c_str());
		return false;
	}
	return Load(path);
}

void cLevel::Unload()
{
	// The objects are retired, not freed: the object whose Update unloads the
	// level is still running.
	ClearObjectArrays();

	LevelEditorHooks.unloaded();
	if (pAnimationManager) {
		pAnimationManager->DeleteAll();
	}
	if (pHudManager) {
		pHudManager->Update();
	}
	if (pJoystick) {
		pJoystick->Reset();
	}
	if (pTimeDisplay) {
		pTimeDisplay->counter = -1.0;
	}

	engine_version = -1;
	mod_camera_up = 0;
	mod_camera_left = 0;
	mod_camera_right = 0;
	music.clear();
	levelfile.clear();
}

bool cLevel::IsLoaded() const
{
	return !MassiveObjects.empty() || !PassiveObjects.empty() || !EnemyObjects.empty() ||
	       !ActiveObjects.empty() || levelfile.size() > 2;
}

void cLevel::SetMusic(std::string path)
{
	if (path.size() < 5) {
		return;
	}
	if (path.find("data/music") == std::string::npos) {
		path.insert(0, "data/music/");
	}
	music = path;
}

std::string cLevel::GetLevelname(bool with_dir, bool with_end) const
{
	std::string name = levelfile;
	const std::string dir = LevelDir();
	if (!with_dir && !dir.empty()) {
		const size_t pos = name.find(dir);
		if (pos != std::string::npos) {
			name.erase(pos, dir.size() + 1);
		}
	}
	if (!with_end) {
		const size_t pos = name.find(".txt");
		if (pos != std::string::npos) {
			name.erase(pos, 4);
		}
	}
	return name;
}

bool cLevel::IsInsideLevelDir(const std::string& path)
{
	std::string dir = LevelDir();
	while (dir.size() > 1 && dir.back() == '/') {
		dir.pop_back();
	}
	if (dir.empty()) {
		return false;
	}
	const std::string prefix = dir == "/" ? dir : dir + "/";
	if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) {
		return false;
	}
	// No part of the rest may climb out again ("//" is the same folder).
	std::string rest = path.substr(prefix.size());
	rest.erase(0, rest.find_first_not_of('/') == std::string::npos ? rest.size() : rest.find_first_not_of('/'));
	return IsRelativeInside(rest);
}

bool cLevel::MayWrite(const std::string& path) const
{
	if (!IsSymlink(path)) {
		if (IsInsideLevelDir(path)) {
			// Links resolved, the file's folder lies in the level directory
			// and that among the game's folders.
			if (ParentResolvesInside(path, LevelDir()) && StaysInsideGameFolders(LevelDir())) {
				return true;
			}
		} else if (!path.empty() && path == loaded_path) {
			return true;
		}
	}
	printf("Error : Level %s is not inside the level directory %s\n", path.c_str(), LevelDir().c_str());
	return false;
}

// A real existence test: any directory entry counts, a dangling link too.
static bool PathExists(const std::string& path)
{
	struct stat st;
	return lstat(path.c_str(), &st) == 0;
}

static bool SameFile(const std::string& a, const std::string& b)
{
	if (a == b) {
		return true;
	}
	struct stat sa;
	struct stat sb;
	return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
	       sa.st_ino == sb.st_ino;
}

bool cLevel::WouldCutItsFile(const std::string& path) const
{
	return read_only_to_line >= 0 && !loaded_path.empty() && SameFile(path, loaded_path);
}

bool cLevel::Save()
{
	const std::string name = GetLevelname(false, false);
	if (!MayWrite(levelfile)) {
		ShowMessage("Level " + name + " not saved : it is not inside the level directory", 80.0);
		return false;
	}
	if (WouldCutItsFile(levelfile)) {
		printf("Error : Level %s could not be saved\nReason : it was read only up to line %d, saving would lose "
		       "the rest of the file\n",
		       levelfile.c_str(), read_only_to_line);
		ShowMessage("Level " + name + " not saved : it was read only in part", 80.0);
		return false;
	}

	std::string error;
	if (!WriteFileReplacing(levelfile, WriteText(), &error)) {
		printf("Error : Level %s could not be saved\nReason : %s\n", levelfile.c_str(), error.c_str());
		ShowMessage("Level " + name + " not saved : " + error, 80.0);
		return false;
	}

	pAudio->PlaySound("data/sounds/level_saved.ogg", -1, -1);
	ShowMessage("Level " + name + " saved", 80.0);
	return true;
}

bool cLevel::Rename(std::string name)
{
	std::string path = name;
	const std::string dir = LevelDir();
	if (path.find(dir) == std::string::npos) {
		path = dir + "/" + path;
	}
	if (!IsInsideLevelDir(path)) {
		printf("Error : Level %s is not inside the level directory %s\n", path.c_str(), dir.c_str());
		return false;
	}

	// Another level's file is never written over.
	if (PathExists(path) && (levelfile.empty() || !SameFile(levelfile, path))) {
		printf("Error : Level %s could not be renamed\nReason : the level %s exists\n", levelfile.c_str(),
		       path.c_str());
		return false;
	}

	// The new file is written first; the old one goes only once that worked.
	const std::string old_path = levelfile;
	levelfile = path;
	if (!Save()) {
		levelfile = old_path;
		return false;
	}
	// A level read only in part keeps the file that holds the rest.
	if (!old_path.empty() && !SameFile(old_path, path) && !WouldCutItsFile(old_path) && MayWrite(old_path)) {
		DeleteFile(old_path);
	}
	return true;
}

bool cLevel::New(std::string path)
{
	std::string name = path.substr(path.find_last_of('/') + 1);
	if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) {
		name.erase(name.size() - 4);
	}
	// A refused name leaves the running level alone, and says why on the screen.
	if (!IsInsideLevelDir(path)) {
		printf("Error : Level %s is not inside the level directory %s\n", path.c_str(), LevelDir().c_str());
		ShowMessage("Level " + name + " not created : it is not inside the level directory", 80.0);
		return false;
	}
	if (!MayWrite(path)) {
		ShowMessage("Level " + name + " not created : it is not inside the level directory", 80.0);
		return false;
	}
	if (PathExists(path)) {
		printf("New Level Error : Level already exists ( %s )\n", path.c_str());
		return false;
	}
	// The new file must be writable before the edited level is let go of: a
	// first file holding only the version line is written in its place.
	std::string error;
	if (!WriteFileReplacing(path, "Levelengine_version 1\n", &error)) {
		printf("Error : Level %s could not be created\nReason : %s\n", path.c_str(), error.c_str());
		ShowMessage("Level " + name + " not created : " + error, 80.0);
		return false;
	}

	Unload();

	levelfile = path;
	if (!Save()) {
		DeleteFile(path);
		levelfile.clear();
		return false;
	}
	printf("Succesfully created a New Level ( %s )\n", path.c_str());
	return true;
}

// Types that pass 1 leaves to pass 5: the boxes and the power-ups.
static bool IsBoxOrPowerUp(int type)
{
	switch (type) {
	case TYPE_HALFMASSIVE:
	case TYPE_GOLDBOX:
	case TYPE_FIREPLANT:
	case TYPE_MUSHROOM_RED:
	case TYPE_BONUSBOX_AUTO:
	case TYPE_SPINBOX:
	case TYPE_BONUSBOX_LIFE:
	case TYPE_MUSHROOM_GREEN: return true;
	default: return false;
	}
}

// Outside the editor, active objects far from the hero are left out.
static bool IsNear(const cSprite* obj)
{
	if (EditorEnabled) {
		return true;
	}
	return std::fabs(obj->posx - pPlayer->posx) <= 2000.0 && std::fabs(obj->posy - pPlayer->posy) <= 2000.0;
}

// Walks an array by index, reading its size again at every step: an Update
// may append to it (a box releasing its item) or empty it (a level exit, the
// hero's death).
template <class Fn> static void EachObject(ObjectList& list, Fn fn)
{
	for (size_t i = 0; i < list.size(); ++i) {
		cSprite* obj = list[i];
		if (obj) {
			fn(obj);
		}
	}
}

namespace {

// The passes of a level frame over the object arrays, in their order. An
// update pass updates what each pass holds; the drawing modes draw it.
struct cDrawPasses {
	bool update;
	bool editor;
	bool drawing;

	explicit cDrawPasses(int mode)
		: update(mode == LEVELDRAW_UPDATE), editor(mode == LEVELDRAW_EDITOR),
		  drawing(mode == LEVELDRAW_NORMAL || mode == LEVELDRAW_EDITOR || mode == LEVELDRAW_OBJECTS)
	{
	}

	bool Shown(const cSprite* obj) const { return obj->visible || editor; }

	// Clouds, gold pieces, moons, exits and stoppers near the hero.
	void NearActiveObjects() const
	{
		EachObject(ActiveObjects, [&](cSprite* obj) {
			if (!IsNear(obj) || IsBoxOrPowerUp(obj->type)) {
				return;
			}
			if (update) {
				obj->Update();
			} else if (drawing && Shown(obj) && obj->type != TYPE_GOLDPIECE && obj->type != TYPE_MOON &&
			           obj->type != TYPE_LEVELEXIT && obj->type != TYPE_ENEMYSTOPPER) {
				obj->Draw(Screen);
			}
		});
	}

	// Passive or massive tiles.
	void Tiles(ObjectList& list) const
	{
		EachObject(list, [&](cSprite* obj) {
			if (update || drawing) {
				obj->Draw(Screen);
			}
		});
	}

	// Bullets.
	void Bullets() const
	{
		EachObject(EnemyObjects, [&](cSprite* obj) {
			if (obj->type != TYPE_DARTLE) {
				return;
			}
			if (update) {
				obj->Update();
			} else if (drawing) {
				obj->Draw(Screen);
			}
		});
	}

	// Halfmassive tiles, near or not.
	void HalfmassiveTiles() const
	{
		EachObject(ActiveObjects, [&](cSprite* obj) {
			if (obj->type != TYPE_HALFMASSIVE) {
				return;
			}
			if (update) {
				obj->Update();
			} else if (drawing && Shown(obj)) {
				obj->Draw(Screen);
			}
		});
	}

	// Boxes and power-ups near the hero (and, when only drawing, gold and moons).
	void NearBoxesAndPowerUps() const
	{
		EachObject(ActiveObjects, [&](cSprite* obj) {
			if (!IsNear(obj)) {
				return;
			}
			const int t = obj->type;
			if (update) {
				if (t != TYPE_HALFMASSIVE && IsBoxOrPowerUp(t)) {
					obj->Update();
				}
				return;
			}
			if (!drawing || !Shown(obj)) {
				return;
			}
			const bool always = t == TYPE_GOLDPIECE || t == TYPE_MOON || t == TYPE_GOLDBOX ||
			                    t == TYPE_BONUSBOX_AUTO || t == TYPE_SPINBOX || t == TYPE_BONUSBOX_LIFE;
			const bool item = t == TYPE_FIREPLANT || t == TYPE_MUSHROOM_RED || t == TYPE_MUSHROOM_GREEN;
			if (always || (item && !editor)) {
				obj->Draw(Screen);
			}
		});
	}

	// Jumping piranhas (drawn before the massive tiles that hide their pipes).
	void JumpingPiranhas() const
	{
		EachObject(EnemyObjects, [&](cSprite* obj) {
			if (update) {
				if (obj->type == TYPE_JPIRANHA) {
					obj->Update();
				}
			} else if (editor) {
				if (obj->type != TYPE_JPIRANHA && obj->type != TYPE_DARTLE) {
					obj->Draw(Screen);
				}
			} else if (drawing) {
				obj->Draw(Screen);
			}
		});
	}

	// The other enemies.
	void OtherEnemies() const
	{
		EachObject(EnemyObjects, [&](cSprite* obj) {
			const bool plant_or_bullet = obj->type == TYPE_JPIRANHA || obj->type == TYPE_DARTLE;
			if (update) {
				if (!plant_or_bullet) {
					obj->Update();
				}
			} else if (editor && plant_or_bullet) {
				obj->Draw(Screen);
			}
		});
	}

	// The editor's markers of stoppers and exits.
	void StopperAndExitMarkers() const
	{
		if (!drawing) {
			return;
		}
		EachObject(ActiveObjects, [&](cSprite* obj) {
			if ((obj->type == TYPE_ENEMYSTOPPER || obj->type == TYPE_LEVELEXIT) && Shown(obj)) {
				obj->Draw(Screen);
			}
		});
	}
};

}  // namespace

void cLevel::Draw(int mode)
{
	if (EditorEnabled) {
		mode = LEVELDRAW_EDITOR;
		LevelEditorHooks.before_draw();
	}
	if (mode != LEVELDRAW_OBJECTS && background) {
		background->Draw(Screen);
	}
	if (mode == LEVELDRAW_BACKGROUND) {
		return;
	}

	const cDrawPasses passes(mode);
	// The objects' updates test their collisions through the index.
	const cCollisionIndexScope index_scope(passes.update);
	passes.NearActiveObjects();
	passes.Tiles(PassiveObjects);
	passes.Bullets();
	passes.HalfmassiveTiles();
	passes.NearBoxesAndPowerUps();
	passes.JumpingPiranhas();
	// The particle animations.
	pAnimationManager->Update();
	passes.Tiles(MassiveObjects);
	passes.OtherEnemies();
	passes.StopperAndExitMarkers();
	// The heads-up display.
	pHudManager->Update();

	if (EditorEnabled) {
		LevelEditorHooks.after_draw();
	}
}

void ShowFatalMessage(const std::string& text)
{
	SDL_Surface* rendered = (Font && !text.empty())
	                            ? TTF_RenderText_Shaded(Font, text.c_str(), ColorBlack, ColorWhite)
	                            : nullptr;
	if (rendered && Screen) {
		cSprite* sprite = new cSprite(rendered, (Screen->w - rendered->w) / 2.0, (Screen->h - rendered->h) / 2.0);
		sprite->Draw(Screen);
		SDL_Flip(Screen);
		SDL_Delay(4000);
		delete sprite;
	}
	if (rendered) {
		SDL_FreeSurface(rendered);
	}
	exit(1);
}
