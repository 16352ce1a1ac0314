#pragma once

/// The experiment channels that change the ball runner.
namespace BallChannels {

bool IsLogChannel();
/// The log only chases a player who has finished two runs.
bool HasLog();
/// The second look of the camera, the roads, the fog and the turntable.
bool HasNewScene();
/// The camera may be attached to other things than the guide marker.
bool HasLooseCamera();
bool HasLongTutorial();

}  // namespace BallChannels
