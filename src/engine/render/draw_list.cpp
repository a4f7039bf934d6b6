/*
 * Collects a frame's geometry in shared vertex and index arrays, with each command naming its run
 * in both. Begin opens a command at the arrays' current ends and the Writer appends to it. Runs
 * must stay contiguous, so one command is filled completely before the next Begin. Sorted then
 * orders pointers to commands without moving geometry.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

std::uint32_t DrawList::Writer::AddVertex(const DrawVertex& vertex) {
  // Looked up by position on each call, because commands_ may reallocate as it grows.
  DrawCommand& command = list_->commands_[command_];
  list_->vertices_.push_back(vertex);
  return command.vertex_count++;
}

void DrawList::Writer::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  DrawCommand& command = list_->commands_[command_];
  // Checked before anything is pushed, so a throw leaves the list unchanged.
  if (a >= command.vertex_count || b >= command.vertex_count || c >= command.vertex_count)
    throw std::out_of_range("triangle names a vertex the command does not have");
  // Indices are stored as absolute: with first_vertex 100, triangle 0, 1, 2 becomes 100, 101, 102.
  const std::uint32_t base = command.first_vertex;
  // One push per index: a range insert of three goes through memcpy, which
  // costs more than the triangle.
  auto& indices = list_->indices_;
  indices.push_back(base + a);
  indices.push_back(base + b);
  indices.push_back(base + c);
  command.index_count += 3;
}

void DrawList::Writer::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void DrawList::Writer::AddMesh(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> triangles) {
  // A last triangle short of its three numbers is left out.
  const std::size_t count = triangles.size() - triangles.size() % 3;
  // The whole mesh is checked before the first append, so a bad index adds nothing.
  if (std::any_of(triangles.begin(), triangles.begin() + static_cast<std::ptrdiff_t>(count),
                  [&](std::uint32_t i) { return i >= vertices.size(); }))
    throw std::out_of_range("triangle names a vertex the mesh does not have");
  DrawCommand& command = list_->commands_[command_];
  // Counts from the vertices already in this command, so it must be taken before vertex_count
  // grows. With first_vertex 100 and 4 vertices present, mesh index 0 becomes 104.
  const std::uint32_t base = command.first_vertex + command.vertex_count;
  list_->vertices_.insert(list_->vertices_.end(), vertices.begin(), vertices.end());
  auto& indices = list_->indices_;
  const std::size_t first = indices.size();
  indices.resize(first + count);
  for (std::size_t i = 0; i < count; ++i) indices[first + i] = base + triangles[i];
  command.vertex_count += static_cast<std::uint32_t>(vertices.size());
  command.index_count += static_cast<std::uint32_t>(count);
}

std::uint32_t DrawList::Writer::vertex_count() const { return list_->commands_[command_].vertex_count; }

DrawList::Writer DrawList::Begin(const SortKey& key, const Texture2D* texture, std::optional<Rect> clip) {
  DrawCommand command;
  command.key = key;
  command.texture = texture;
  command.clip = clip;
  command.first_vertex = static_cast<std::uint32_t>(vertices_.size());
  command.first_index = static_cast<std::uint32_t>(indices_.size());
  // The command's position in the list, hence unique within a frame until Clear.
  command.sequence = static_cast<std::uint32_t>(commands_.size());
  commands_.push_back(command);
  return Writer(*this, commands_.size() - 1);
}

void DrawList::Clear() {
  // Vectors keep their capacity when cleared, so the next frame can reuse the memory.
  commands_.clear();
  vertices_.clear();
  indices_.clear();
}

std::vector<const DrawCommand*> DrawList::Sorted() const {
  std::vector<const DrawCommand*> sorted;
  sorted.reserve(commands_.size());
  // Commands without triangles are left out. The pointers aim into commands_, so a later Begin or
  // Clear can invalidate them.
  for (const DrawCommand& command : commands_)
    if (command.index_count > 0) sorted.push_back(&command);
  // std::sort is not stable; the unique sequence settles equal keys, so submission order holds.
  std::sort(sorted.begin(), sorted.end(), [](const DrawCommand* a, const DrawCommand* b) {
    if (a->key < b->key) return true;
    if (b->key < a->key) return false;
    return a->sequence < b->sequence;
  });
  return sorted;
}

}  // namespace engine
