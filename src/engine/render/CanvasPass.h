#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/DrawList2D.h"

// Draws the canvases' lists: the world-space ones with the camera's view and projection, depth-tested against the
// world but not writing depth, then the overlay ones in screen pixels (1080 wide, origin at the bottom left), over
// everything. Each command is drawn with its page and clipped to its rectangle; consecutive commands that share both
// are drawn in one call. Blending is premultiplied.
//
// It keeps a GL copy of each list's vertices and of each page's pixels and copies again only when their `version`
// changes. A list's copy is freed in the first frame the list is not drawn; a page's when it has not been drawn for
// a few seconds of frames, or at once when its owner releases it.
namespace Engine {

class DrawLists2D;
class GlProgram;
struct FrameView;
struct RenderStats;

class CanvasPass {
public:
    CanvasPass();
    ~CanvasPass();
    CanvasPass(const CanvasPass&) = delete;
    CanvasPass& operator=(const CanvasPass&) = delete;

    // The world-space lists into the camera's view, the screen-space ones into the screen.
    void DrawWorldLists(const FrameView& view, const DrawLists2D& lists, RenderStats& stats);
    void DrawScreenLists(const FrameView& view, const DrawLists2D& lists, RenderStats& stats);
    // Ends the frame: frees the copies nobody drew for a while.
    void EndFrame();
    void ForgetPage(const TexturePage* page);

private:
    struct ListCopy {
        const DrawList2D* list;
        uint64_t version;
        unsigned array;
        unsigned vertexBuffer;
        unsigned indexBuffer;
        uint64_t lastUsed;
    };
    struct PageCopy {
        const TexturePage* page;
        uint64_t version;
        glm::ivec2 size;
        unsigned texture;
        uint64_t lastUsed;
    };

    void DrawGroup(CanvasSpace space, const glm::mat4& projection, const FrameView& view, const DrawLists2D& lists,
                   RenderStats& stats);
    void DrawList(const DrawList2D& list, const FrameView& view, RenderStats& stats);
    ListCopy& GetListCopy(const DrawList2D& list);
    unsigned GetTexture(const TexturePage* page);
    void SetClip(const glm::ivec4& clip, const FrameView& view);

    std::unique_ptr<GlProgram> _program;
    std::vector<ListCopy> _listCopies;
    std::vector<PageCopy> _pageCopies;
    std::vector<const DrawList2D*> _order;  // kept between frames so that sorting does not allocate
    unsigned _whiteTexture = 0;
    glm::ivec4 _clipArea{0};  // the rectangle nothing may be drawn outside, in target pixels
    uint64_t _frame = 0;
};

}  // namespace Engine
