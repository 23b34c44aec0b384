// The pass chain of SimulationGLWidget: scene (background, wash and direct LED light), light
// trail, bloom, diffraction glare and the composite.

#include "simulationglwidget.h"

#include <QGenericMatrix>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QVector3D>
#include <QVector4D>

#include <algorithm>
#include <cmath>

// Covers the current viewport. The caller has to bind the program, target and textures beforehand.
void SimulationGLWidget::drawQuad()
{
    glBindVertexArray(m_quadVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
}

// Rebuilds the list of LED ranges to draw. It relies on m_instanceCount, so syncGpuData must have
// run for this frame.
void SimulationGLWidget::buildDrawSegments()
{
    m_drawSegments.clear();
    if (m_instanceCount <= 0)
        return;
    if (!m_groupSegments.isEmpty()) {
        m_drawSegments = m_groupSegments;
        return;
    }
    // Without groups, one segment spans the instances and takes its look from the widget's own
    // fields.
    SimGroupSegment s;
    s.start = 0;
    s.count = m_instanceCount;
    s.model = m_physics;
    s.ledType = ledType;
    s.coreSize = coreSize;
    s.haloSpread = haloSpread;
    s.uniformity = uniformity;
    s.diffuserTransmittance = diffuserTransmittance;
    s.refDim = m_gpuRefDim;
    m_drawSegments.append(s);
}

// Draws the segments into the bound target with the blending renderPipeline has set. Pass 1
// handles only segments of optical mode 1 or 2; pass 0 draws each non-empty segment.
// buildDrawSegments must have run before.
void SimulationGLWidget::drawLedPass(int pass, const QVector2D &viewport, float zoomValue,
                                     const QVector2D &panValue, float time)
{
    if (m_instanceCount < 1 || m_drawSegments.isEmpty())
        return;
    QOpenGLShaderProgram *p = m_programs[Led];
    p->bind();
    p->setUniformValue("uPass", pass);
    p->setUniformValue("uViewport", viewport);
    p->setUniformValue("uZoom", zoomValue);
    p->setUniformValue("uPan", panValue);
    p->setUniformValue("uLevelScale", 2.0f);
    p->setUniformValue("uSurfaceDirt", surfaceDirt);
    p->setUniformValue("uHaloExtent", haloExtent);
    p->setUniformValue("uHaloFalloff", haloFalloff);
    p->setUniformValue("uViewportH", viewport.y());
    p->setUniformValue("uBg", 0);
    const bool hasBg = pass == 1 && m_backgroundTexture && !m_backgroundSize.isEmpty();
    p->setUniformValue("uHasBg", hasBg ? 1 : 0);
    if (hasBg)
        m_backgroundTexture->bind(0);
    // At least 1 in each direction, so the shader gets a usable size even without a background.
    p->setUniformValue("uBgSize", QVector2D(float(std::max(1, m_backgroundSize.width())),
                                            float(std::max(1, m_backgroundSize.height()))));

    glBindVertexArray(m_ledVao);
    for (const SimGroupSegment &segment : qAsConst(m_drawSegments)) {
        // Clips the segment to the uploaded LEDs: start 90 and count 20 with 100 instances leave
        // 10. A segment that lies wholly beyond the end is skipped.
        const int first = std::clamp(segment.start, 0, m_instanceCount);
        const int count = std::min(segment.count, m_instanceCount - first);
        if (count <= 0)
            continue;
        const SimLedGpuModel &m = segment.model;
        if (pass == 1 && m.opticalMode != 1 && m.opticalMode != 2)
            continue;
        // The gain applies just to the direct pass of mode 1; elsewhere 1 leaves the light
        // unchanged.
        p->setUniformValue("uDirectGain", pass == 0 && m.opticalMode == 1 ? m.directGain : 1.0f);
        p->setUniformValue("uLedType", segment.ledType);
        p->setUniformValue("uDiffuserTransmittance", segment.diffuserTransmittance);
        p->setUniformValue("uCoreSize", segment.coreSize);
        p->setUniformValue("uHaloSpread", segment.haloSpread);
        // A segment without a usable reference size falls back to the median LED size of the
        // layout.
        const float refDim = segment.refDim > 1e-4f ? segment.refDim : m_gpuRefDim;
        p->setUniformValue("uRefDim", refDim);
        p->setUniformValue("uUniformity", std::clamp(segment.uniformity, 0.0f, 1.0f));
        p->setUniformValue("uIntensity", m.intensity);
        QVector3D emitters[6];
        for (int i = 0; i < 6; ++i)
            emitters[i] = QVector3D(m.emitXyz[i][0], m.emitXyz[i][1], m.emitXyz[i][2]);
        p->setUniformValueArray("uEmit", emitters, 6);
        // QMatrix3x3 reads its nine floats row by row, and Qt transposes them for GL on upload.
        p->setUniformValue("uXyzToRgb", QMatrix3x3(m.xyzToRgb));
        p->setUniformValue("uCoreEdge", m.coreEdge);
        p->setUniformValue("uHaloMul", m.haloMul);
        p->setUniformValue("uSubCount", m.subCount);
        p->setUniformValue("uSubContrast", m.subContrast);
        p->setUniformValue("uSubWidth", m.subWidth);
        p->setUniformValue("uWashBeam",
                           QVector4D(m.washBeam[0], m.washBeam[1], m.washBeam[2], m.washBeam[3]));
        p->setUniformValue("uWashGeom", QVector3D(m.washGeom[0], m.washGeom[1], m.washGeom[2]));
        p->setUniformValue("uWashExtent",
                           QVector3D(m.washExtent[0], m.washExtent[1], m.washExtent[2]));
        p->setUniformValue("uWashSmooth", m.washSmooth);
        p->setUniformValue("uWashGain", m.washGain);
        const float pwmOn = m.pwmHz > 0.0f && m.shutterMs > 0.0f ? 1.0f : 0.0f;
        // Computed in double because the cycle count grows large: 1000 Hz after 3000 s is
        // 3,000,000 cycles, where a float moves in steps of 0.25 and the phase would be lost. Just
        // the fraction is passed on.
        const double phase = double(m.pwmHz) * double(time);
        // The four parts are the phase advance per pixel row, the phase at this time, the PWM
        // cycles within the shutter time, and an on/off switch. At 600 Hz, 1000 rows and a 10 ms
        // shutter they begin with 0.01 cycles per row and have 6 cycles per exposure.
        p->setUniformValue("uPwm",
                           QVector4D(m.pwmHz / 60.0f / std::max(1.0f, viewport.y()),
                                     float(phase - std::floor(phase)),
                                     m.pwmHz * m.shutterMs * 0.001f, pwmOn));
        const float aim = m.aimDirDeg * float(M_PI) / 180.0f;
        // Turns the angle into a unit vector: 0 degrees gives (0, -1) and 90 degrees gives (1, 0).
        p->setUniformValue("uWashAim", QVector2D(std::sin(aim), -std::cos(aim)));
        // Millimetres per scene unit: a pitch of 10 mm over a reference size of 5 gives 2. A pitch
        // that is not positive counts as 100, and the lower bound keeps the division defined.
        p->setUniformValue("uMmPerScene",
                           (m.pitchMm > 0.0f ? m.pitchMm : 100.0f) / std::max(refDim, 0.001f));

        // glDrawArraysInstanced has no parameter for a first instance, so the segment's start goes
        // into the attribute offsets: LED 3 begins at byte 120. Each pointer call captures the
        // buffer bound at that moment, so the bind has to come first.
        glBindBuffer(GL_ARRAY_BUFFER, m_instanceVbo);
        const qintptr base = qintptr(first) * 40;
        for (int k = 0; k < 4; ++k)
            glVertexAttribPointer(GLuint(1 + k), 2, GL_FLOAT, GL_FALSE, 40,
                                  reinterpret_cast<void *>(base + k * 8));
        // The direction follows the four corners of 8 bytes each, hence offset 32.
        glVertexAttribPointer(6, 2, GL_FLOAT, GL_FALSE, 40, reinterpret_cast<void *>(base + 32));
        glBindBuffer(GL_ARRAY_BUFFER, m_levelVbo);
        const qintptr levelBase = qintptr(first) * 16;
        // Eight 16-bit levels per LED make 16 bytes, split over two attributes because one holds
        // at most four values. Normalising maps 65535 to 1.0.
        glVertexAttribPointer(5, 4, GL_UNSIGNED_SHORT, GL_TRUE, 16,
                              reinterpret_cast<void *>(levelBase));
        glVertexAttribPointer(7, 4, GL_UNSIGNED_SHORT, GL_TRUE, 16,
                              reinterpret_cast<void *>(levelBase + 8));
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    p->release();
}

// Runs one frame from scene to output; syncGpuData and ensureTargets must have run with the same
// context current. Each step reads textures written by the ones before it, so their order matters.
// The inner passes use the size of the targets, while width and height apply to the final output.
void SimulationGLWidget::renderPipeline(PipelineTargets &t, float zoomValue, const QPointF &panValue,
                                        float time, unsigned int outputFbo, int width, int height)
{
    const QVector2D viewport(float(t.width), float(t.height));
    const QVector2D panVector(float(panValue.x()), float(panValue.y()));

    // 1. Scene.
    glDisable(GL_DEPTH_TEST);
    t.scene->bind();
    const GLenum both[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    // The scene has two attachments, colour and emissive. Both are enabled before the clear, so no
    // light of the previous frame stays in either.
    glDrawBuffers(2, both);
    glViewport(0, 0, t.width, t.height);
    glDisable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // 2. Background.
    if (m_backgroundTexture) {
        QOpenGLShaderProgram *p = m_programs[Background];
        p->bind();
        p->setUniformValue("uViewport", viewport);
        p->setUniformValue("uZoom", zoomValue);
        p->setUniformValue("uPan", panVector);
        p->setUniformValue("uBgSize", QVector2D(float(m_backgroundSize.width()),
                                                float(m_backgroundSize.height())));
        // A higher black level dims the background: 0 gives 1.0, 51 gives 0.8 and 255 gives 0.
        p->setUniformValue("uBgLevel", std::clamp(1.0f - float(blackLevel) / 255.0f, 0.0f, 1.0f));
        p->setUniformValue("uTex", 0);
        m_backgroundTexture->bind(0);
        glBindVertexArray(m_bgVao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
        p->release();
    }

    // 3. LEDs: premultiplied light.
    if (m_instanceCount > 0) {
        glEnable(GL_BLEND);
        // The source colour is added unscaled and its alpha decides how much of the picture below
        // remains: alpha 0 purely adds light, alpha 1 replaces.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        buildDrawSegments();
        const bool wash = std::any_of(m_drawSegments.begin(), m_drawSegments.end(),
                                      [](const SimGroupSegment &s) {
                                          return s.model.opticalMode == 1 || s.model.opticalMode == 2;
                                      });
        // The wash goes first so that the direct light is blended over it; without a segment in
        // those modes the pass is saved.
        if (wash)
            drawLedPass(1, viewport, zoomValue, panVector, time);
        drawLedPass(0, viewport, zoomValue, panVector, time);
        glDisable(GL_BLEND);
    }

    // 4.-5. Scene texture and light trail.
    GLuint sceneTexture = t.scene->textures().at(0);
    if (persistence > 0.001f) {
        // The two history targets swap roles from frame to frame, because a texture cannot be
        // sampled while it is being drawn into.
        QOpenGLFramebufferObject *target = t.history[size_t(t.historyIndex)];
        QOpenGLFramebufferObject *previous = t.history[size_t(1 - t.historyIndex)];
        target->bind();
        glViewport(0, 0, t.width, t.height);
        QOpenGLShaderProgram *p = m_programs[History];
        p->bind();
        p->setUniformValue("uCur", 0);
        p->setUniformValue("uHist", 1);
        // Without valid history the decay is 0, so the old target's content does not enter. That
        // holds after a resize, after resetExportHistory and after a frame without persistence.
        p->setUniformValue("uDecay", t.historyValid ? persistence : 0.0f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sceneTexture);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, previous->texture());
        glActiveTexture(GL_TEXTURE0);
        drawQuad();
        p->release();
        // The composite shows the trail from here on, while bloom reads the separate emissive
        // texture, if there is one, and so does not build on the trail.
        sceneTexture = target->texture();
        t.historyIndex = 1 - t.historyIndex;
        t.historyValid = true;
    } else {
        // Switching persistence off invalidates the history; otherwise switching it on again would
        // bring back an outdated picture.
        t.historyValid = false;
    }

    // 6. Strengths.
    const float bloomStrength = 0.85f * bloom;
    float glareFactor = m_physics.glare;
    // With groups, the glare factor is the mean weighted by LED count: 30 LEDs at 1 and 10 at 0
    // give 0.75. If no group has a positive count, the widget-wide value remains.
    if (!m_groupSegments.isEmpty()) {
        double sum = 0.0;
        int total = 0;
        for (const SimGroupSegment &s : qAsConst(m_groupSegments)) {
            if (s.count > 0) {
                sum += double(s.model.glare) * s.count;
                total += s.count;
            }
        }
        if (total > 0)
            glareFactor = float(sum / total);
    }
    const float glareStrength = 0.3f * glare * glareFactor;
    const int n = int(t.bloomLevels.size());

    // 7. Bloom.
    bool bloomRan = false;
    // Glare takes its source from the bloom levels, so the chain also runs when bloom itself is
    // off.
    if ((bloomStrength > 0.001f || glareStrength > 0.001f) && n >= 1) {
        bloomRan = true;
        t.bloomLevels[0]->bind();
        glViewport(0, 0, t.bloomSizes[0].width(), t.bloomSizes[0].height());
        QOpenGLShaderProgram *bright = m_programs[Bright];
        bright->bind();
        bright->setUniformValue("uTex", 0);
        bright->setUniformValue("uThreshold", 0.1f);
        bright->setUniformValue("uKnee", 0.25f);
        bright->setUniformValue("uSoftClamp", 8.0f);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, t.emissiveTexture ? t.emissiveTexture : sceneTexture);
        drawQuad();
        QOpenGLShaderProgram *down = m_programs[Down];
        down->bind();
        down->setUniformValue("uTex", 0);
        for (int i = 1; i < n; ++i) {
            t.bloomLevels[i]->bind();
            glViewport(0, 0, t.bloomSizes[i].width(), t.bloomSizes[i].height());
            // The texel size is that of the level being read, not of the one being written.
            down->setUniformValue("uTexel", QVector2D(1.0f / t.bloomSizes[i - 1].width(),
                                                      1.0f / t.bloomSizes[i - 1].height()));
            glBindTexture(GL_TEXTURE_2D, t.bloomLevels[i - 1]->texture());
            drawQuad();
        }
        // Decides how many levels flow back up, so more bloom spreads wider: strength 1 gives
        // int(0.55) + 1 = 1, strength 4 gives int(2.2) + 1 = 3. The cap n - 1 is the last index,
        // and with a single level nothing is added.
        const int m = n <= 1 ? 0 : std::clamp(int(0.55f * bloom) + 1, 1, n - 1);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        QOpenGLShaderProgram *up = m_programs[Up];
        up->bind();
        up->setUniformValue("uTex", 0);
        up->setUniformValue("uWeight", 1.0f);
        // Goes from coarse to fine and adds each level onto the next finer one, so level 0 ends up
        // holding the accumulated glow.
        for (int k = m - 1; k >= 0; --k) {
            t.bloomLevels[k]->bind();
            glViewport(0, 0, t.bloomSizes[k].width(), t.bloomSizes[k].height());
            up->setUniformValue("uTexel", QVector2D(1.0f / t.bloomSizes[k + 1].width(),
                                                    1.0f / t.bloomSizes[k + 1].height()));
            glBindTexture(GL_TEXTURE_2D, t.bloomLevels[k + 1]->texture());
            drawQuad();
        }
        glDisable(GL_BLEND);
        up->release();
    }

    // 8. Glare.
    t.streakSum->bind();
    const QSize streakSize = t.streakSum->size();
    glViewport(0, 0, streakSize.width(), streakSize.height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (bloomRan && glareStrength > 0.001f) {
        // The second level has the same size as the streak targets; with one level both use the
        // first.
        const GLuint source = (n > 1 ? t.bloomLevels[1] : t.bloomLevels[0])->texture();
        const QVector2D texel(1.0f / streakSize.width(), 1.0f / streakSize.height());
        // Two directions at right angles, slightly tilted, give a cross-shaped glare.
        const QVector2D directions[2] = {QVector2D(1.0f, -0.2f).normalized(),
                                         QVector2D(0.2f, 1.0f).normalized()};
        QOpenGLShaderProgram *streak = m_programs[Streak];
        QOpenGLShaderProgram *add = m_programs[Add];
        for (const QVector2D &direction : directions) {
            const QVector2D step(texel.x() * direction.x(), texel.y() * direction.y());
            streak->bind();
            streak->setUniformValue("uTex", 0);
            streak->setUniformValue("uAtten", 0.82f);
            t.streakA->bind();
            // The first pass smears the source with a short step; the second smears that result
            // with a step eight times as long, which lengthens the streak without another pass.
            streak->setUniformValue("uDir", step * 1.5f);
            glBindTexture(GL_TEXTURE_2D, source);
            drawQuad();
            t.streakB->bind();
            streak->setUniformValue("uDir", step * 12.0f);
            glBindTexture(GL_TEXTURE_2D, t.streakA->texture());
            drawQuad();
            t.streakSum->bind();
            // Adds this direction to the sum. Blending goes off again afterwards because the next
            // direction has to overwrite streakA and streakB, not add to them.
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            add->bind();
            add->setUniformValue("uTex", 0);
            add->setUniformValue("uWeight", 1.0f);
            glBindTexture(GL_TEXTURE_2D, t.streakB->texture());
            drawQuad();
            glDisable(GL_BLEND);
        }
    }

    // 9. Composite.
    glBindFramebuffer(GL_FRAMEBUFFER, outputFbo);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    QOpenGLShaderProgram *c = m_programs[Composite];
    c->bind();
    c->setUniformValue("uScene", 0);
    c->setUniformValue("uBloom", 1);
    c->setUniformValue("uStreak", 2);
    c->setUniformValue("uAberration", aberration);
    c->setUniformValue("uNoise", noise);
    c->setUniformValue("uGamma", gamma);
    c->setUniformValue("uVignette", vignette);
    c->setUniformValue("uDistortion", distortion);
    c->setUniformValue("uExposure", exposure);
    c->setUniformValue("uBloomStrength", bloomStrength);
    c->setUniformValue("uGlareStrength", glareStrength);
    c->setUniformValue("uBleach", std::clamp(bleach, 0.0f, 1.0f));
    c->setUniformValue("uTime", time);
    c->setUniformValue("uResolution", QVector2D(float(width), float(height)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTexture);
    glActiveTexture(GL_TEXTURE1);
    // If the bloom chain did not run, level 0 still holds an earlier result or its initial black;
    // both strengths passed above are then at most 0.001.
    glBindTexture(GL_TEXTURE_2D, n > 0 ? t.bloomLevels[0]->texture() : t.emissiveTexture);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, t.streakSum->texture());
    drawQuad();
    // Makes unit 0 active again, for code that binds a texture without choosing a unit, such as
    // makeFbo.
    glActiveTexture(GL_TEXTURE0);
    c->release();
}
