#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/sort_key.h"
#include "engine/runtime/math.h"

namespace engine {

class Texture2D;

// A vertex of the frame: screen pixels with the origin at the bottom left
// (as engine::Input reports the pointer), a colour and texture coordinates
// (v = 0 at the texture's bottom row, as Texture2D numbers rows).
struct DrawVertex {
  Vector2 position;
  Color32 color;
  Vector2 uv;
};

// A run of textured, coloured triangles sharing one texture and clip rect.
struct DrawCommand {
  SortKey key;
  const Texture2D* texture = nullptr;  // null: untextured (the colour alone)
  std::optional<Rect> clip;            // screen pixels, origin bottom left
  std::uint32_t first_vertex = 0;
  std::uint32_t vertex_count = 0;
  std::uint32_t first_index = 0;  // indices are absolute vertex numbers
  std::uint32_t index_count = 0;
  std::uint32_t sequence = 0;  // submission order, breaks key ties
};

// The frame's triangles, filled by renderers and canvases during the Render
// phase and drawn by a RenderBackend in key order. Commands with equal keys
// keep their submission order, so a canvas can emit its graphics in
// hierarchy order under one key.
class DrawList {
 public:
  // Appends the vertices and triangles of one command.
  class Writer {
   public:
    // Returns the vertex's number within this command.
    std::uint32_t AddVertex(const DrawVertex& vertex);
    // Vertex numbers as returned by AddVertex; throws std::out_of_range
    // for a number this command has not added.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Two triangles a-b-c and a-c-d.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Appends vertices and triangles over them (three numbers each, counted
    // from the first of these vertices) in one go; throws std::out_of_range
    // for a number past them.
    void AddMesh(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> triangles);
    [[nodiscard]] std::uint32_t vertex_count() const;

   private:
    friend class DrawList;
    Writer(DrawList& list, std::size_t command) : list_(&list), command_(command) {}
    DrawList* list_;
    std::size_t command_;
  };

  // Starts a command; the writer stays valid until the next Begin or Clear.
  Writer Begin(const SortKey& key, const Texture2D* texture, std::optional<Rect> clip = std::nullopt);
  void Clear();

  // Commands in drawing order (sorted by key, then submission).
  [[nodiscard]] std::vector<const DrawCommand*> Sorted() const;
  [[nodiscard]] const std::vector<DrawCommand>& commands() const { return commands_; }
  [[nodiscard]] const std::vector<DrawVertex>& vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<std::uint32_t>& indices() const { return indices_; }

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
