// The half of the web host that must be JavaScript. web_host.cpp is its only caller.

/** A web page in a frame over the canvas, hidden at first. */
class EmbeddedFrame {
    loaded = false;
    failed = false;
    #element = document.createElement('iframe');

    constructor(url, place) {
        // Not quite opaque: without a graphics card, Chromium paints a canvas black that is partly covered.
        Object.assign(this.#element.style, place, {position: 'fixed', border: 'none', opacity: 0.99});
        this.setVisible(false);
        this.#load(url).catch(() => this.failed = true);
    }

    setVisible(visible) {
        this.#element.style.visibility = visible ? 'visible' : 'hidden';
    }

    remove() {
        this.#element.remove();
    }

    async #load(url) {
        // A frame announces even the browser's own error page as loaded, so ask first whether anyone answers.
        await fetch(url, {method: 'HEAD', mode: 'no-cors'});
        this.#element.onload = () => this.loaded = true;
        this.#element.src = url;
        document.body.append(this.#element);
    }
}

export class Browser {
    running = false;

    /** Whether the player has done something after which the page may make a sound. */
    touched = false;

    #page;
    #events = [];
    #sound = null;
    #safeArea = document.createElement('div');

    /** The id of the pointer that is down, and what waits for it to be lifted. */
    #held = null;
    #onRelease = null;

    /** What this tab last found or left in the storage, by name. */
    #known = new Map();

    /** The canvas needs an id and must fill the page. `page` hears `started()` and `failed(reason)`. */
    constructor(canvas, page) {
        this.canvas = canvas;
        this.#page = page;
        this.#safeArea.style.cssText = `position: fixed; visibility: hidden; padding: env(safe-area-inset-top)
            env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)`;
        document.body.append(this.#safeArea);

        canvas.style.touchAction = 'none';
        for (const type of ['pointerdown', 'pointermove', 'pointerup'])
            canvas.addEventListener(type, event => this.#follow(event));
        canvas.addEventListener('pointercancel', event => {
            if (event.pointerId === this.#held) this.#cancel();
        });
        // Some phones would still answer with a magnifier, a zoom or a menu.
        for (const type of ['touchstart', 'contextmenu'])
            canvas.addEventListener(type, event => event.preventDefault(), {passive: false});

        window.addEventListener('blur', () => this.#cancel());
        window.addEventListener('focus', () => this.#catchUp());
        document.addEventListener('visibilitychange', () => document.hidden ? this.#leave() : this.#return());

        // A phone may take the graphics away from a page. Starting over loses nothing that was stored.
        canvas.addEventListener('webglcontextlost', event => {
            event.preventDefault();
            this.fail('the browser took its graphics away');
        });
        canvas.addEventListener('webglcontextrestored', () => location.reload());
    }

    start() {
        this.running = true;
        this.#page.started();
    }

    fail(reason) {
        this.running = false;
        this.#sound?.suspend();
        this.#page.failed(reason);
    }

    /** In pixels. */
    surface() {
        const pixels = length => Math.round(parseFloat(length) * devicePixelRatio);
        const {paddingLeft, paddingBottom, paddingRight, paddingTop} = getComputedStyle(this.#safeArea);
        return {
            ...this.#pixelSize(this.canvas.getBoundingClientRect()),
            left: pixels(paddingLeft),
            bottom: pixels(paddingBottom),
            right: pixels(paddingRight),
            top: pixels(paddingTop),
        };
    }

    /** The canvas's size in whole pixels, each axis rounded apart. */
    #pixelSize({width, height}) {
        const pixels = length => Math.max(Math.round(length * devicePixelRatio), 1);
        return {width: pixels(width), height: pixels(height)};
    }

    /** Begins a frame. Sizing a canvas wipes it, so that is done here, just before it is drawn again. */
    takeEvents() {
        const {width, height} = this.surface();
        if (this.canvas.width !== width || this.canvas.height !== height) {
            Object.assign(this.canvas, {width, height});
            this.#events.push({kind: 'expose'});
        }
        return this.#events.splice(0);
    }

    /** Null when nothing is stored, as in a browser that allows the page no storage. */
    load(name) {
        const text = this.#stored(name);
        this.#known.set(name, text);
        return text;
    }

    /** Null, or the reason why the text was not stored. */
    save(name, text) {
        if (this.#catchUp()) return 'another tab has stored something newer';
        try {
            localStorage.setItem(name, text);
        } catch (error) {
            return error.message;
        }
        this.#known.set(name, text);
        return null;
    }

    adoptSound(audioContext) {
        this.#sound = audioContext;
    }

    /** A finger earns the page the right to open a tab only when it is lifted. */
    openUrl(url) {
        const open = () => window.open(url, '_blank', 'noopener');
        if (this.#held === null) open();
        else this.#onRelease = open;
    }

    /** The area is in pixels from the bottom left. It keeps its share of the page when that is resized. */
    embed(url, x, y, width, height) {
        const whole = this.surface();
        const share = (part, length) => `${100 * part / length}%`;
        return new EmbeddedFrame(url, {
            left: share(x, whole.width),
            bottom: share(y, whole.height),
            width: share(width, whole.width),
            height: share(height, whole.height),
        });
    }

    // The left button and the first finger are the same pointer. While another button is held the left one
    // shows only in `buttons`, so that is what counts, and not the type of the event.
    #follow(event) {
        if (!event.isPrimary || (this.#held !== null && event.pointerId !== this.#held)) return;
        const down = (event.buttons & 1) !== 0;
        let kind = 'move';
        if (down && event.button === 0) {
            kind = 'press';
            this.#held = event.pointerId;
            this.canvas.setPointerCapture(event.pointerId);
            if (event.pointerType === 'mouse') this.#wakeSound();
        } else if (!down && this.#held !== null) {
            kind = 'release';
            this.#wakeSound();
            this.#onRelease?.();
            this.#held = this.#onRelease = null;
        }
        // One pixel ratio serves both axes, although the canvas is rounded to whole pixels on each axis apart,
        // so that the pointer's travel counts the same across as down.
        const box = this.canvas.getBoundingClientRect();
        const {width, height} = this.#pixelSize(box);
        const share = (offset, pixels) => offset * devicePixelRatio / pixels;
        const [x, y] = [share(event.clientX - box.left, width), share(event.clientY - box.top, height)];
        if (this.running) this.#events.push({kind, x, y});
    }

    #cancel() {
        this.#held = this.#onRelease = null;
        this.#events.push({kind: 'cancel'});
    }

    #wakeSound() {
        this.touched = true;
        this.#sound?.resume();
    }

    // A hidden page gets no frames, so nothing else would end a looping sound.
    #leave() {
        this.#cancel();
        this.#sound?.suspend();
    }

    #return() {
        this.#catchUp();
        if (this.touched && this.running) this.#sound?.resume();
        this.#events.push({kind: 'expose'});
    }

    #stored(name) {
        try {
            return localStorage.getItem(name);
        } catch {
            return null;
        }
    }

    /** A tab that another has overtaken starts over from the storage, and must not write over it. */
    #catchUp() {
        const overtaken = [...this.#known].some(([name, text]) => (this.#stored(name) ?? text) !== text);
        if (overtaken) {
            this.running = false;
            location.reload();
        }
        return overtaken;
    }
}
