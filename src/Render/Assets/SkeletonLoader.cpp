// The skeleton loader. A skeleton comes only from the game package: the document's
// material entry for the URL lists its files (the atlas pictures, the atlas text and
// the skeleton, JSON or binary), which are read from the package and built at once,
// in the file's own units. Anything missing or unreadable gives none and an error
// line that names the URL or the file at fault.
#include <exception>
#include <stdexcept>
#include <string>

#include "Core/Log.h"
#include "Platform/Skeleton/Atlas.h"
#include "Render/Assets/PackageOnly.h"
#include "Render/Assets/Request.h"
#include "Render/Models/Game.h"

namespace Render {

using Assets::IsBlankUrl;
using Assets::NeverDelivers;

namespace {

bool EndsWith(std::string_view text, std::string_view end) { return text.ends_with(end); }

std::string_view FileName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

const Structs::Game::AppMaterial* FindMaterial(std::string_view url) {
    for (const auto& material : Structs::Items(Models::Game::StaticData().appMaterials)) {
        const auto& path = material.upload.path;
        if (!Structs::IsBlank(path) && path.View() == url) return &material;
    }
    return nullptr;
}

// The material's files sorted by kind: pictures in list order, the last atlas text,
// and the skeleton (a binary file wins over JSON whatever their order).
struct Files {
    std::vector<std::string> pictures;
    std::string atlas;
    std::string skeleton;
    bool binary = false;
};

Files Classify(const Structs::Game::AppMaterial& material) {
    Files files;
    for (const auto& file : Structs::Items(material.upload.meta.files)) {
        if (Structs::IsBlank(file.path)) continue;
        const std::string& path = file.path.Str();
        if (EndsWith(path, ".png")) {
            files.pictures.push_back(path);
        } else if (EndsWith(path, ".txt")) {
            files.atlas = path;
        } else if (EndsWith(path, ".json")) {
            if (files.skeleton.empty()) files.skeleton = path;
        } else if (EndsWith(path, ".bytes")) {
            files.skeleton = path;
            files.binary = true;
        }
    }
    return files;
}

// The files of a material are listed with their leading "/", so they follow the asset folder directly.
std::string EntryOf(const std::string& path) { return std::string(Request::assetBundlePath) + path; }

std::string Text(Platform::Storage::Package& package, const std::string& path) {
    auto asset = package.Load<Platform::Storage::TextAsset>(EntryOf(path));
    if (!asset) throw std::runtime_error("The package has no file " + path);
    return asset->text;
}

// One picture per atlas page, in the atlas's order: the picture of the page's file
// name, else the one at the page's place in the list.
std::vector<QImage> Pages(Platform::Storage::Package& package, const Platform::Skeleton::Atlas& atlas,
                          const std::vector<std::string>& pictures) {
    static const bool registered = (Assets::ImageAsset::Register(), true);
    (void)registered;
    std::vector<QImage> pages;
    for (size_t i = 0; i < atlas.Pages().size(); ++i) {
        const auto& name = atlas.Pages()[i].name;
        const std::string* chosen = nullptr;
        for (const auto& picture : pictures) {
            if (FileName(picture) == FileName(name)) chosen = &picture;
        }
        if (!chosen && i < pictures.size()) chosen = &pictures[i];
        auto image = chosen ? package.Load<Assets::ImageAsset>(EntryOf(*chosen)) : nullptr;
        if (!image) {
            Core::Log::Error("The skeleton's atlas page " + name + " has no picture; its parts are not drawn");
            pages.emplace_back();
            continue;
        }
        pages.push_back(image->image);
    }
    return pages;
}

std::shared_ptr<Assets::SkeletonData> FromPackage(std::string_view url) {
    const auto* material = FindMaterial(url);
    if (!material || Structs::Items(material->upload.meta.files).size() < 3) {
        Core::Log::Error("No skeleton is described for " + std::string(url));
        return nullptr;
    }
    if (!Request::assetBundle) return nullptr;
    try {
        auto& package = *Request::assetBundle;
        const Files files = Classify(*material);
        if (files.atlas.empty() || files.skeleton.empty()) {
            throw std::runtime_error("The skeleton " + std::string(url) + " lacks its atlas or skeleton file");
        }
        auto atlas = std::make_shared<const Platform::Skeleton::Atlas>(
            Platform::Skeleton::Atlas::Parse(Text(package, files.atlas), files.atlas));
        auto result = std::make_shared<Assets::SkeletonData>();
        std::string bytes;
        if (files.binary) {
            auto asset = package.Load<Platform::Storage::BytesAsset>(EntryOf(files.skeleton));
            if (!asset) throw std::runtime_error("The package has no file " + files.skeleton);
            bytes = asset->data;
        } else {
            bytes = Text(package, files.skeleton);
        }
        result->data = Platform::Skeleton::ReadSkeletonData(bytes, files.binary, atlas, files.skeleton);
        result->pages = Pages(package, *atlas, files.pictures);
        return result;
    } catch (const std::exception& error) {
        Core::Log::Error(error.what());
        return nullptr;
    }
}

}  // namespace

void Request::LoadSpineCallback(std::string_view url, SkeletonCallback callback, Core::Owner&) {
    if (IsBlankUrl(url)) {
        if (callback) callback(nullptr);
        return;
    }
    if (NeverDelivers(url) || !callback) return;
    callback(FromPackage(url));
}

Core::Task<std::shared_ptr<Assets::SkeletonData>> Request::LoadSpineFromAssetBundleAsync(std::string url) {
    if (IsBlankUrl(url)) co_return nullptr;
    co_return FromPackage(url);
}

}  // namespace Render
