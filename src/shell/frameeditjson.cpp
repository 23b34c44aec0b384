/*
 * Compares frame edits by their JSON form, so equality means equal stored values.
 */
#include "frameeditjson.h"

QJsonObject frameEditJson(const FrameEditParams &params)
{
    return params.toJson();
}

bool sameFrameEdit(const FrameEditParams &a, const FrameEditParams &b)
{
    return frameEditJson(a) == frameEditJson(b);
}
