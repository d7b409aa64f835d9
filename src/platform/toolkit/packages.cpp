/*
 * Finds UI components by address and makes them. A request runs from CreateObject through Find,
 * which opens the package and adds it on first use, to ReadXml; the parsed description is then
 * kept with its package. File paths are resolved against the resource root. Translations sit in a
 * table of their own, replaced as a whole.
 */
#include "platform/toolkit/packages.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/engine/resources.h"
#include "platform/gfx/palette.h"
#include "platform/toolkit/builder.h"

namespace cabinet::tk {
namespace {

constexpr std::string_view SCHEME = "ui://";
constexpr std::string_view PALETTE = "UI/Palette.xml";

std::optional<std::filesystem::path> InResources(std::string_view path) {
  return PathInside(engine::Resources::inst().Root(), path);
}

std::optional<XmlNode> ReadXml(std::string_view path) {
  const auto file = InResources(path);
  const auto text = file ? ReadFile(*file) : std::nullopt;
  if (text) return ParseXml(*text, path);
  Log::Error("@Packages can't read {}", path);
  return std::nullopt;
}

}  // namespace

void PackageItem::Report(const XmlNode& element, std::string_view problem) const {
  Log::Error("UI/{}/{}.xml:{}: {}", package, name, element.line, problem);
}

Packages::Packages() {
  if (const auto palette = ReadXml(PALETTE)) gfx::Palette::inst().Load(*palette, PALETTE);
}

bool Packages::Add(std::string_view path) {
  const auto folder = InResources(path);
  // The overload with an error code makes a missing folder come out as false instead of an
  // exception.
  if (std::error_code error; !folder || !std::filesystem::is_directory(*folder, error)) {
    Log::Error("@Packages no package at {}", path);
    return false;
  }
  // A name that is already there keeps its first path and the items read so far; to point it
  // elsewhere, remove it first.
  _packages.try_emplace(folder->filename(), Package{std::string(path)});
  return true;
}

void Packages::Remove(std::string_view name) { _packages.erase(std::string(name)); }

bool Packages::Has(std::string_view name) const { return _packages.contains(name); }

Packages::Package* Packages::Open(std::string_view name) {
  if (!Has(name)) Add(fmt::format("UI/{}", name));
  // Looks the name up again, as Add may have failed; the result is then null.
  const auto found = _packages.find(name);
  return found == _packages.end() ? nullptr : &found->second;
}

std::vector<std::string> Packages::ItemNames(std::string_view package) {
  std::vector<std::string> names;
  const Package* opened = Open(package);
  if (!opened) return names;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(*InResources(opened->path), error)) {
    if (file.path().extension() == ".xml") names.push_back(file.path().stem());
  }
  // The directory iterator gives files in no set order.
  std::ranges::sort(names);
  return names;
}

std::shared_ptr<const PackageItem> Packages::Find(std::string_view url) {
  const auto slash = url.find('/', SCHEME.size());
  if (!url.starts_with(SCHEME) || slash == url.npos) {
    Log::Error("@Packages \"{}\" is no component's address", url);
    return nullptr;
  }
  const std::string packageName(url.substr(SCHEME.size(), slash - SCHEME.size()));
  Package* package = Open(packageName);
  if (!package) return nullptr;

  // The entry goes in as null before the file is read. One that cannot be read is thus tried and
  // logged once, and gives null from then on until its package is removed.
  const auto [entry, isNew] = package->items.try_emplace(std::string(url.substr(slash + 1)));
  auto& [name, item] = *entry;
  if (!isNew) return item;
  if (auto xml = ReadXml(fmt::format("{}/{}.xml", package->path, name))) {
    item = std::make_shared<PackageItem>(packageName, name, std::move(*xml));
  }
  return item;
}

std::string Packages::ResourcePath(std::string_view url) const {
  // "Textures#board" becomes "Textures/board".
  if (!url.starts_with(SCHEME)) return ReplaceAll(url, "#", "/");
  url.remove_prefix(SCHEME.size());
  const auto added = _packages.find(url.substr(0, url.find('/')));
  // Being const, this does not add the package, but falls back to the folder under "UI/" where
  // Open would look for it.
  if (added == _packages.end()) return fmt::format("UI/{}", url);
  // Only the package's name is cut off, so the slash after it stays: with "Common" added from
  // "Extra/Common", "Common/icons/back" becomes "Extra/Common/icons/back".
  return fmt::format("{}{}", added->second.path, url.substr(added->first.size()));
}

Component* Packages::CreateObject(std::string_view url) {
  Component* component = nullptr;
  // A registered class is made without looking for its description first, so a missing one still
  // gives an object. Only the plain component depends on Find here.
  if (const auto bound = _classes.find(url); bound != _classes.end()) {
    component = bound->second();
  } else if (const auto item = Find(url)) {
    component = Builder::NewPlain(*item);
  }
  if (component) component->Build(url);
  return component;
}

Component* Packages::CreateObject(std::string_view package, std::string_view name) {
  return CreateObject(fmt::format("{}{}/{}", SCHEME, package, name));
}

void Packages::SetStringsSource(std::string_view xml, std::string_view source) {
  const auto strings = ParseXml(xml, source);
  if (!strings) return;
  _strings.clear();
  for (const XmlNode& entry : strings->children) {
    // Entries with no translation are left out, so Translate gives their source text instead of an
    // empty one.
    if (!entry.text.empty()) _strings[std::string(entry.Get("source"))] = entry.text;
  }
}

std::string Packages::Translate(std::string_view text) const {
  const auto found = _strings.find(text);
  return found == _strings.end() ? std::string(text) : found->second;
}

}  // namespace cabinet::tk
