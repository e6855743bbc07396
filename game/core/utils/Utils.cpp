/*
 * Independent helpers for Base64 text, object trees, canvases, file names and rotations; they
 * share no mutable state. The rotation helpers build on two functions: LookAngle gives the angle
 * towards a point, and TurnTowards limits how far one call may turn.
 */
#include "game/core/utils/Utils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts Alphabet: 'A' gives 0 and '/' gives 63. The other bytes, '=' among them, stay at -1,
// which the decoder takes as invalid.
constexpr std::array<int, 256> DecodeTable() {
    std::array<int, 256> table{};
    for (int& entry : table) entry = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(Alphabet[i])] = i;
    return table;
}

void CollectSubtree(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    out.push_back(&object);
    for (engine::Transform* child : object.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}

}  // namespace

// Each 3 bytes become four 6-bit characters, and a shorter tail is padded with '=': "Man" gives
// "TWFu", "Ma" gives "TWE=" and "M" gives "TQ==".
std::string Utils::Base64Encode(std::string_view plainText) {
    std::string out;
    out.reserve((plainText.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for texts shorter than two bytes.
    for (; i + 2 < plainText.size(); i += 3) {
        // Without the casts, a byte above 127 could be negative as a char and spill ones over the
        // other bytes.
        const unsigned v = static_cast<unsigned char>(plainText[i]) << 16 |
                           static_cast<unsigned char>(plainText[i + 1]) << 8 |
                           static_cast<unsigned char>(plainText[i + 2]);
        out += Alphabet[v >> 18 & 63];
        out += Alphabet[v >> 12 & 63];
        out += Alphabet[v >> 6 & 63];
        out += Alphabet[v & 63];
    }
    if (const size_t rest = plainText.size() - i; rest > 0) {
        unsigned v = static_cast<unsigned char>(plainText[i]) << 16;
        if (rest == 2) v |= static_cast<unsigned char>(plainText[i + 1]) << 8;
        out += Alphabet[v >> 18 & 63];
        out += Alphabet[v >> 12 & 63];
        out += rest == 2 ? Alphabet[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

// Reverses Base64Encode. Empty text gives an empty result; a wrong length, a foreign character
// (line breaks included) or misplaced padding throws std::invalid_argument.
std::string Utils::Base64Decode(std::string_view text) {
    static constexpr std::array<int, 256> table = DecodeTable();
    if (text.size() % 4 != 0) throw std::invalid_argument("Base64 text length is not a multiple of 4");
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int quad[4];
        int padding = 0;
        for (int j = 0; j < 4; ++j) {
            const char c = text[i + j];
            // Padding is accepted only at the end of the last group, and as its third character
            // only if the fourth is '=' too. "TQ==" passes with two, so just the first byte, 'M',
            // is written; "TQ=A" throws.
            if (c == '=' && last && j >= 2 && (j == 3 || text[i + 3] == '=')) {
                quad[j] = 0;
                ++padding;
                continue;
            }
            quad[j] = table[static_cast<unsigned char>(c)];
            if (quad[j] < 0 || padding > 0) throw std::invalid_argument("not Base64 text");
        }
        const unsigned v = static_cast<unsigned>(quad[0] << 18 | quad[1] << 12 | quad[2] << 6 | quad[3]);
        out += static_cast<char>(v >> 16 & 255);
        if (padding < 2) out += static_cast<char>(v >> 8 & 255);
        if (padding < 1) out += static_cast<char>(v & 255);
    }
    return out;
}

// Doubling turns halves into whole numbers: 1.3 becomes 2.6, then 3, then 1.5. Under the default
// rounding mode ties go to the even number, so 1.25 gives 1.0 and 1.75 gives 2.0.
double Utils::RoundToHalf(double val, int) { return std::nearbyint(val * 2.0) / 2.0; }

void Utils::SetLayerToAll(engine::GameObject& obj, int layer) {
    std::vector<engine::GameObject*> subtree;
    CollectSubtree(obj, subtree);
    for (engine::GameObject* member : subtree) member->SetLayer(layer);
}

void Utils::ClearChildObjects(engine::Transform& transform, const std::vector<engine::Transform*>* exception) {
    // Iterates over a copy, so changes to the child list during the loop do no harm. Exceptions
    // are matched among direct children only.
    const std::vector<engine::Transform*> children = transform.Children();
    for (engine::Transform* child : children) {
        if (exception && std::find(exception->begin(), exception->end(), child) != exception->end()) continue;
        engine::Destroy(&child->GetGameObject());
    }
}

void Utils::ClearChildObjectsImmidiately(engine::Transform& transform) {
    const std::vector<engine::Transform*> children = transform.Children();
    // Destroying one child at once may take a sibling with it; the Ref then reads as empty and is
    // skipped, where a plain pointer would dangle.
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (engine::Transform* child : children) objects.emplace_back(&child->GetGameObject());
    for (auto& object : objects)
        if (object) engine::DestroyImmediate(object.Get());
}

void Utils::RefreshCanvasCamera(engine::Canvas& canvas) {
    // A camera already set is kept. Otherwise the tagged one is preferred over the main camera,
    // and with neither the canvas stays unchanged.
    if (canvas.WorldCamera()) return;
    engine::Camera* camera = nullptr;
    if (engine::GameObject* ui = engine::GameObject::FindWithTag("UiCamera"))
        camera = ui->GetComponent<engine::Camera>();
    if (!camera) camera = engine::Camera::Main();
    if (camera) canvas.SetWorldCamera(camera);
}

engine::GameObject* Utils::SpawnPrefabOfInstance(const engine::GameObject& ob) { return engine::Instantiate(ob); }

// Lists files at every depth by name without folder or last extension: "a/b.json" gives "b". Equal
// names in different folders appear repeatedly, in no fixed order. A missing folder gives an empty
// list, and an error on the way ends the listing with the names found so far.
std::vector<std::string> Utils::GetAllFilesInInnerDictionary(const std::filesystem::path& path) {
    std::vector<std::string> names;
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return names;
    for (auto it = std::filesystem::recursive_directory_iterator(path, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file(error)) names.push_back(it->path().stem().string());
    return names;
}

// Degrees about Z that point an object's up axis at `pos`; z is ignored. The -90 is there because
// atan2 measures from the right: a point above gives 0, one to the right -90, one to the left 90.
// Equal points give -90.
float Utils::LookAngle(const engine::Vector3& from, const engine::Vector3& pos) {
    return std::atan2(pos.y - from.y, pos.x - from.x) * engine::Mathf::Rad2Deg - 90.0f;
}

engine::Quaternion Utils::RotateZ(const engine::Vector3& from, const engine::Vector3& pos) {
    return engine::Quaternion::Euler(0, 0, LookAngle(from, pos));
}

engine::Vector3 Utils::RotateZVec(const engine::Vector3& from, const engine::Vector3& pos) {
    // Wraps the angle into one positive turn, so -90 reads as 270.
    return {0, 0, engine::Mathf::Repeat(LookAngle(from, pos), 360.0f)};
}

engine::Quaternion Utils::RotateZReturn(const engine::Transform& t, const engine::Vector3& pos) {
    return RotateZ(t.Position(), pos);
}

void Utils::RotateZ(engine::Transform& t, const engine::Vector3& pos) { t.SetRotation(RotateZReturn(t, pos)); }

void Utils::RotateReverseZ(engine::Transform& t, const engine::Vector3& pos) {
    // Swapping the two points turns the object's up axis away from `pos`.
    t.SetRotation(RotateZ(pos, t.Position()));
}

void Utils::RotateZ(engine::Transform& t, const engine::Vector3& pos, float percent) {
    t.SetRotation(RotateZReturn(t, pos, percent));
}

void Utils::RotateReverseZ(engine::Transform& t, const engine::Vector3& pos, float percent) {
    t.SetRotation(engine::Quaternion::Lerp(t.Rotation(), RotateZ(pos, t.Position()), percent));
}

engine::Quaternion Utils::RotateZReturn(const engine::Transform& t, const engine::Vector3& pos, float percent) {
    // `percent` is a share of the turn still left, so repeated calls with the same value slow down
    // as they near the target.
    return engine::Quaternion::Lerp(t.Rotation(), RotateZReturn(t, pos), percent);
}

// Turns from `q` towards `r` by at most `dist` degrees without overshooting: 90 degrees apart with
// `dist` 30 goes a third of the way.
engine::Quaternion Utils::TurnTowards(const engine::Quaternion& q, const engine::Quaternion& r, float dist) {
    // q and -q are the same rotation, hence the absolute value. Rounding can push the dot product
    // past 1, where acos would return NaN.
    const float d = std::min(std::fabs(engine::Quaternion::Dot(q.Normalized(), r.Normalized())), 1.0f);
    // Within about 0.16 degrees the target itself is returned, which also keeps a near-zero angle
    // out of the division below.
    if (d > 0.999999f) return r;
    const float angle = 2.0f * std::acos(d) * engine::Mathf::Rad2Deg;
    if (angle == 0) return r;
    return engine::Quaternion::SlerpUnclamped(q, r, std::min(1.0f, dist / angle));
}

// The limit applies per call, so a steady speed needs `dist` scaled by the frame's duration.
void Utils::RotateZSmooth(engine::Transform& t, const engine::Vector3& pos, float dist) {
    t.SetRotation(TurnTowards(t.Rotation(), RotateZReturn(t, pos), dist));
}

void Utils::RotateYSmooth(engine::Transform& t, const engine::Vector3& pos, float dist) {
    const engine::Quaternion target = engine::Quaternion::Euler(0, LookAngle(t.Position(), pos), 0);
    t.SetRotation(TurnTowards(t.Rotation(), target, dist));
}

void Utils::RotateYSmoothLocal(engine::Transform& t, const engine::Vector3& pos, float dist) {
    const engine::Quaternion target = engine::Quaternion::Euler(0, LookAngle(t.Position(), pos), 0);
    t.SetLocalRotation(TurnTowards(t.Rotation(), target, dist));
}
