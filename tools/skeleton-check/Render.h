#pragma once
// Renders poses of a skeleton to PNG files through the drawing item, with atlas
// pages painted one flat colour per region, since the real page images are not at hand.
#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Skeleton/Data.h"

void RenderPoses(const std::shared_ptr<const Platform::Skeleton::SkeletonData>& data, const std::string& name,
                 const std::filesystem::path& folder);
