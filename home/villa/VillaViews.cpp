#include "home/villa/VillaViews.h"

#include <algorithm>

#include "home/villa/VillaModel.h"

namespace peaks::home {

namespace {

constexpr float kPetBeside = 230;
constexpr float kPetHalfWidth = 65, kPetHalfHeight = 100;
// The pet stands on the floor, a little in front of the wall.
constexpr float kPetLowest = 130, kPetHighest = VillaViews::kFloorTop - 40;
constexpr int kWideScreenShift = 160;

struct FirstPoints {
    engine::Vec2 pet, view;
};
constexpr FirstPoints kFirst[VillaModel::kRooms] = {
    {{550, 380}, {710, 525}}, {{575, 420}, {760, 500}}, {{530, 360}, {750, 550}},
    {{760, 380}, {750, 550}}, {{500, 455}, {750, 550}}};

// The pet's drag bounds by room, kept inside the room itself.
struct PetBounds {
    float minX, maxX, minY, maxY;
};
constexpr PetBounds kPetBounds[VillaModel::kRooms] = {
    {-290, 1700, 100, 1370}, {-450, 1940, 150, 1450}, {-290, 1700, 100, 1370}, {-290, 1700, 100, 1370}, {-290, 1700, 130, 1420}};

int validRoom(int room) { return std::clamp(room, 0, VillaModel::kLastRoom); }

}  // namespace

engine::Size VillaViews::roomSize(int room) { return validRoom(room) == 1 ? engine::Size(2400, 1300) : engine::Size(2000, 1300); }

engine::Vec2 VillaViews::firstView(int room) { return kFirst[validRoom(room)].view; }
engine::Vec2 VillaViews::firstPet(int room) { return kFirst[validRoom(room)].pet; }

engine::Vec2 VillaViews::petPoint(int room, int placed, const engine::Vec2& spot) {
    if (placed <= 0) return firstPet(room);
    const engine::Size size = roomSize(room);
    // On the side of the spot that faces the room's middle, so the pet never covers the button.
    const float x = spot.x + (spot.x < size.width / 2 ? kPetBeside : -kPetBeside);
    const float y = std::clamp(spot.y + 40, kPetLowest, kPetHighest);
    return clampPet(room, {x, y});
}

engine::Vec2 VillaViews::viewPoint(int room, int placed, const engine::Vec2& spot, const engine::Size& screen) {
    const float wide = screen.width > kDesignWidth ? kWideScreenShift : 0;
    if (placed <= 0) return clampView(room, firstView(room) + engine::Vec2(wide, 0), screen);
    // The middle of the spot and the pet goes to the middle of the screen.
    const engine::Size size = roomSize(room);
    const engine::Vec2 pet = petPoint(room, placed, spot);
    const engine::Vec2 middle((spot.x + pet.x) / 2, (spot.y + pet.y) / 2);
    const engine::Vec2 view(screen.width / 2 - (middle.x - size.width / 2), screen.height / 2 - (middle.y - size.height / 2));
    return clampView(room, view, screen);
}

engine::Vec2 VillaViews::clampView(int room, const engine::Vec2& at, const engine::Size& screen) {
    const engine::Size size = roomSize(room);
    const float halfW = size.width / 2, halfH = size.height / 2;
    return {std::clamp(at.x, screen.width - halfW, halfW), std::clamp(at.y, screen.height - halfH, halfH)};
}

engine::Vec2 VillaViews::clampPet(int room, const engine::Vec2& at) {
    const PetBounds& b = kPetBounds[validRoom(room)];
    const engine::Size size = roomSize(room);
    return {std::clamp(at.x, std::max(b.minX, kPetHalfWidth), std::min(b.maxX, size.width - kPetHalfWidth)),
            std::clamp(at.y, std::max(b.minY, kPetHalfHeight), std::min(b.maxY, size.height - kPetHalfHeight))};
}

}  // namespace peaks::home
