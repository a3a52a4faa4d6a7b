// The page's side of Web Audio through the JavaScript bridge: the context, the worklet (or the
// script processor), the gesture that starts them, and the blocks handed over. The bridge's bodies
// are JavaScript, kept from the formatter (it would split "===").
#include "engine/platform/web/BrowserAudio.h"

#include "engine/core/Debug.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace {

// Module.hexclashAudio: the context, how many frames were handed over and how many the output has
// taken, and `deliver`, which hands one block over (a test may listen to it). The worklet's
// processor plays the blocks in order, silence when it runs dry, and reports what it took.
// clang-format off
EM_JS(int, hexclash_audio_open, (int sampleRate, int channels), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    var context;
    try { context = new Context({ sampleRate: sampleRate, latencyHint: "interactive" }); } catch (e) { return 0; }
    var audio = Module.hexclashAudio = { context: context, handed: 0, taken: 0, kind: "starting" };
    var gestures = ["touchend", "pointerup", "pointerdown", "mousedown", "keydown"];
    var resume = function () {
        if (context.state !== "suspended") return;
        var resumed = context.resume();
        if (resumed) resumed.catch(function () {});
    };
    gestures.forEach(function (type) { window.addEventListener(type, resume, true); });
    context.addEventListener("statechange", function () {
        if (context.state !== "running" && context.state !== "closed") return;
        gestures.forEach(function (type) { window.removeEventListener(type, resume, true); });
    });

    var scriptProcessor = function () {
        var queue = [], offset = 0;
        var node = context.createScriptProcessor(1024, 0, channels);
        node.onaudioprocess = function (event) {
            var left = event.outputBuffer.getChannelData(0), right = event.outputBuffer.getChannelData(1);
            for (var i = 0; i < left.length; ++i) {
                var block = queue[0];
                if (!block) { left[i] = 0; right[i] = 0; continue; }
                left[i] = block[offset]; right[i] = block[offset + 1];
                offset += 2; ++audio.taken;
                if (offset >= block.length) { queue.shift(); offset = 0; }
            }
        };
        node.connect(context.destination);
        audio.deliver = function (block) { queue.push(block); };
        audio.kind = "script-processor";
    };
    var processor = "class HexclashMix extends AudioWorkletProcessor {" +
        "  constructor() { super(); this.queue = []; this.offset = 0; this.taken = 0; this.blocks = 0;" +
        "    this.port.onmessage = (event) => this.queue.push(event.data); }" +
        "  process(inputs, outputs) {" +
        "    const left = outputs[0][0], right = outputs[0][1];" +
        "    for (let i = 0; i < left.length; ++i) {" +
        "      const block = this.queue[0];" +
        "      if (!block) { left[i] = 0; right[i] = 0; continue; }" +
        "      left[i] = block[this.offset]; right[i] = block[this.offset + 1];" +
        "      this.offset += 2; ++this.taken;" +
        "      if (this.offset >= block.length) { this.queue.shift(); this.offset = 0; }" +
        "    }" +
        "    if (++this.blocks % 8 === 0) this.port.postMessage(this.taken);" +
        "    return true;" +
        "  }" +
        "}" +
        "registerProcessor('hexclash-mix', HexclashMix);";
    if (!context.audioWorklet || typeof AudioWorkletNode !== "function") { scriptProcessor(); return 1; }
    var url = URL.createObjectURL(new Blob([processor], { type: "text/javascript" }));
    context.audioWorklet.addModule(url).then(function () {
        var node = new AudioWorkletNode(context, "hexclash-mix", { numberOfInputs: 0, outputChannelCount: [channels] });
        node.port.onmessage = function (event) { audio.taken = event.data; };
        node.connect(context.destination);
        audio.deliver = function (block) { node.port.postMessage(block, [block.buffer]); };
        audio.kind = "worklet";
    }, scriptProcessor);
    return 1;
});

EM_JS(int, hexclash_audio_running, (), {
    var audio = Module.hexclashAudio;
    return audio && audio.deliver && audio.context.state === "running" ? 1 : 0;
});

// Frames the output lacks to hold `seconds` ahead of what it has taken.
EM_JS(int, hexclash_audio_frames_wanted, (double seconds), {
    var audio = Module.hexclashAudio;
    var ahead = audio.handed - audio.taken;
    return Math.max(0, Math.ceil(seconds * audio.context.sampleRate) - ahead);
});

EM_JS(void, hexclash_audio_hand_over, (const float* samples, int frames, int channels), {
    var audio = Module.hexclashAudio;
    var block = new Float32Array(HEAPF32.buffer, samples, frames * channels).slice();
    audio.handed += frames;
    audio.deliver(block);
});

EM_JS(void, hexclash_audio_close, (), {
    var audio = Module.hexclashAudio;
    if (!audio) return;
    audio.context.close();
    delete Module.hexclashAudio;
});
// clang-format on

}  // namespace

namespace Engine {

BrowserAudio::BrowserAudio() : _mixer(SoundClip::DEFAULT_SAMPLE_RATE) {
    _open = hexclash_audio_open(SoundClip::DEFAULT_SAMPLE_RATE, Mixer::CHANNELS) != 0;
    if (!_open) Debug::Log("No sound: this browser has no Web Audio");
}

BrowserAudio::~BrowserAudio() {
    if (_open) hexclash_audio_close();
}

bool BrowserAudio::IsRunning() const { return _open && hexclash_audio_running() != 0; }

void BrowserAudio::Pump() {
    if (!IsRunning()) return;
    const int frames = hexclash_audio_frames_wanted(QUEUED_SECONDS);
    if (frames == 0) return;
    _block.resize(static_cast<size_t>(frames) * Mixer::CHANNELS);
    _mixer.Render(_block.data(), static_cast<size_t>(frames));
    hexclash_audio_hand_over(_block.data(), frames, Mixer::CHANNELS);
}

}  // namespace Engine
