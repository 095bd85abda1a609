// The JSON export's constraints: ik, transform and path set-ups.
#include "Platform/Skeleton/JsonReader.h"

namespace Platform::Skeleton::Detail::JsonExport {

// Turns the JSON objects of ik, transform and path constraints into records appended to the
// skeleton data. Read calls these methods once per list entry, after the bones and slots are in,
// because bone lists and targets are turned from names into indexes on the way. Absent members
// take the defaults given here, and the mixes go by other names at version 308.
void Reader::ReadIk(const Json& map) {
    IkData c;
    c.name = String(map, "name", "");
    c.order = Int(map, "order", 0);
    c.skinRequired = Bool(map, "skin", false);
    c.bones = Bones(map);
    // An absent bones list comes back empty from Bones, so it fails here just as a list of three
    // does.
    if (c.bones.empty() || c.bones.size() > 2) b_.Fail("ik " + c.name + " needs one or two bones");
    c.target = b_.Bone(String(map, "target", ""));
    c.mix = Float(map, "mix", 1);
    c.softness = Float(map, "softness", 0);
    // The flag becomes a sign: absent or true gives 1, false gives -1.
    c.bendDirection = Bool(map, "bendPositive", true) ? 1 : -1;
    c.compress = Bool(map, "compress", false);
    c.stretch = Bool(map, "stretch", false);
    c.uniform = Bool(map, "uniform", false);
    data_.ik.push_back(std::move(c));
}

void Reader::ReadTransform(const Json& map) {
    TransformData c;
    c.name = String(map, "name", "");
    c.order = Int(map, "order", 0);
    c.skinRequired = Bool(map, "skin", false);
    c.bones = Bones(map);
    c.target = b_.Bone(String(map, "target", ""));
    c.local = Bool(map, "local", false);
    c.relative = Bool(map, "relative", false);
    c.offsetRotation = Float(map, "rotation", 0);
    c.offsetX = Float(map, "x", 0), c.offsetY = Float(map, "y", 0);
    c.offsetScaleX = Float(map, "scaleX", 0), c.offsetScaleY = Float(map, "scaleY", 0);
    c.offsetShearY = Float(map, "shearY", 0);
    // At version 308 one translateMix stands for both axes and one scaleMix for both scales, so a
    // single value fills two fields.
    if (b_.version == 308) {
        c.mixRotate = Float(map, "rotateMix", 1);
        c.mixX = c.mixY = Float(map, "translateMix", 1);
        c.mixScaleX = c.mixScaleY = Float(map, "scaleMix", 1);
        c.mixShearY = Float(map, "shearMix", 1);
    } else {
        c.mixRotate = Float(map, "mixRotate", 1);
        c.mixX = Float(map, "mixX", 1);
        // mixX must be read first, as it is the default here: mixX 0.5 with no mixY gives 0.5 on
        // both axes.
        c.mixY = Float(map, "mixY", c.mixX);
        c.mixScaleX = Float(map, "mixScaleX", 1);
        c.mixScaleY = Float(map, "mixScaleY", c.mixScaleX);
        c.mixShearY = Float(map, "mixShearY", 1);
    }
    data_.transforms.push_back(std::move(c));
}

void Reader::ReadPath(const Json& map) {
    PathData c;
    c.name = String(map, "name", "");
    c.order = Int(map, "order", 0);
    c.skinRequired = Bool(map, "skin", false);
    c.bones = Bones(map);
    // The target is a slot, not a bone as in the other two constraints; ApplyPath takes the path
    // from that slot's attachment.
    c.target = b_.Slot(String(map, "target", ""));
    // Percent makes the position a fraction of the path length: 0.5 on a path of 200 means a
    // distance of 100.
    std::string position = String(map, "positionMode", "percent");
    if (position == "fixed") {
        c.positionMode = PositionMode::Fixed;
    } else if (position == "percent") {
        c.positionMode = PositionMode::Percent;
    } else {
        b_.Fail("unknown position mode " + position);
    }
    std::string spacing = String(map, "spacingMode", "length");
    if (spacing == "length") {
        c.spacingMode = SpacingMode::Length;
    } else if (spacing == "fixed") {
        c.spacingMode = SpacingMode::Fixed;
    } else if (spacing == "percent") {
        c.spacingMode = SpacingMode::Percent;
    } else if (spacing == "proportional") {
        c.spacingMode = SpacingMode::Proportional;
    } else {
        b_.Fail("unknown spacing mode " + spacing);
    }
    // Tangent needs one path position per bone; the two chain modes need one more, to aim the last
    // bone at.
    std::string rotate = String(map, "rotateMode", "tangent");
    if (rotate == "tangent") {
        c.rotateMode = RotateMode::Tangent;
    } else if (rotate == "chain") {
        c.rotateMode = RotateMode::Chain;
    } else if (rotate == "chainScale") {
        c.rotateMode = RotateMode::ChainScale;
    } else {
        b_.Fail("unknown rotate mode " + rotate);
    }
    c.offsetRotation = Float(map, "rotation", 0);
    c.position = Float(map, "position", 0);
    c.spacing = Float(map, "spacing", 0);
    if (b_.version == 308) {
        c.mixRotate = Float(map, "rotateMix", 1);
        c.mixX = c.mixY = Float(map, "translateMix", 1);
    } else {
        c.mixRotate = Float(map, "mixRotate", 1);
        c.mixX = Float(map, "mixX", 1);
        c.mixY = Float(map, "mixY", c.mixX);
    }
    data_.paths.push_back(std::move(c));
}

}  // namespace Platform::Skeleton::Detail::JsonExport
