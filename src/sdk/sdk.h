// The outside services of this run. Each is reached through a narrow interface, and every notification
// arrives on the main thread in a later frame than the call that caused it. sdk.cpp is the one place that
// decides who stands behind an interface.
#pragma once

namespace lw::sdk {

class AdMediation;
class ChannelAttribution;
class EventAttribution;
class NativeAdService;
class OfferWall;
class RatingPrompt;
class Store;
class TimeService;

AdMediation& Mediation();
NativeAdService& NativeAdSource();
Store& Purchasing();
OfferWall& Offers();
RatingPrompt& Rating();
EventAttribution& EventTracking();
ChannelAttribution& ChannelTracking();
// On the hosts of the settings "public_time_host" and "server_time_host"; local while those are empty.
TimeService& PublicTime();
TimeService& ServerTime();

}  // namespace lw::sdk
