// The short beep of a failed calculation, made with Web Audio because a page
// has no system beep. The context is made at the first beep: a browser
// starts sound only after the user has acted, and a calculation is that act.

let context = null;

export function beep() {
  try {
    context ??= new AudioContext();
    const tone = context.createOscillator();
    const level = context.createGain();
    const now = context.currentTime;
    tone.type = 'square';
    tone.frequency.value = 880;
    level.gain.setValueAtTime(0.08, now);
    level.gain.exponentialRampToValueAtTime(0.001, now + 0.15);
    tone.connect(level).connect(context.destination);
    tone.start(now);
    tone.stop(now + 0.16);
  } catch {
    // Without sound the message alone tells the user.
  }
}
