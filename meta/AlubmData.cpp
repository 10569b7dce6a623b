/*
 * Loads and releases the photo of one album slot. A request stores its callback, starts a load on
 * a routine queue if none is running, and answers at once with whatever is there. The finished
 * load answers a second time through OnLoaded, and the queue's end hands the queue back.
 */
#include "meta/AlubmData.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "framework/Corontine/CorontineMgr.h"
#include "services/helpers/TextureAssetUtils.h"

AlubmData::~AlubmData() { UnloadTexture(); }

void AlubmData::GetTexture(TextureCallback callback)
{
    m_loadEndedCallBack = std::move(callback);
    // A load that brings no photo leaves both empty once its queue is released, so the next
    // request tries again.
    if (!m_texture && !m_corontineHandler) {
        Nuvo::Core::CorontineMgr* routines = Nuvo::Core::CorontineMgr::Instance();
        if (routines == nullptr) {
            Log::Error("AlubmData->GetTexture: no routine manager to load photo " + m_Data.m_TextureName);
        } else {
            // Both lambdas below hold the slot weakly, so a queued load does not keep it alive.
            const std::weak_ptr<AlubmData> self = weak_from_this();
            Nuvo::Core::CorontineHandler& handler = routines->GenCorontineHandler();
            m_corontineHandler = Handle<Nuvo::Core::CorontineHandler>(handler);
            handler.PushIEnumerator(TextureAssetUtils::LoadTextrue(m_Data.m_TextureName, [self](std::shared_ptr<Texture2D> texture) {
                if (const auto slot = self.lock()) {
                    slot->OnLoaded(texture);
                }
            }));
            handler.CorontineStart([self] {
                if (const auto slot = self.lock()) {
                    slot->ReleaseHandler();
                }
            });
        }
    }
    if (m_loadEndedCallBack) {
        // A copy: the callback may ask again or unload.
        const TextureCallback current = m_loadEndedCallBack;
        current(m_texture);
    }
}

void AlubmData::OnLoaded(const std::shared_ptr<Texture2D>& texture)
{
    m_texture = texture;
    if (m_loadEndedCallBack) {
        const TextureCallback current = m_loadEndedCallBack;
        current(m_texture);
    }
}

void AlubmData::ReleaseHandler()
{
    // A live queue means the manager that handed it out exists.
    if (m_corontineHandler) {
        Nuvo::Core::CorontineMgr::Instance()->RemoveCorontineHandler(m_corontineHandler);
    }
    m_corontineHandler.Reset();
}

void AlubmData::UnloadTexture()
{
    // The callback goes first, so nothing from here on can report to a listener that asked for the
    // photo earlier.
    m_loadEndedCallBack = nullptr;
    ReleaseHandler();
    if (m_texture) {
        m_texture->Destroy();
        m_texture.reset();
    }
}
