<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>زرقاء فوق صفراء</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>سوداء فوق صفراء</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>سوداء فوق خضراء</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>حمراء فوق خضراء</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>حلقة زرقاء</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>حلقة سوداء</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>حلقة حمراء</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>حلقة صفراء</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>حلقة خضراء</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1، %2 من %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1، %2 من %3. اكتمل الرسم، خمس حلقات متشابكة</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1، اكتمل</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: الخط %1 غير مثبت، لذا قد لا يتسع المكان المخصص للنص؛ ثبّته (%2 على Debian وUbuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: لا يوجد خط مثبت للغة %1، لذا تظهر النصوص مربعات؛ ثبّت خطًا لها (%2 على Debian وUbuntu)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pentarc</source>
        <translation>Pentarc</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>الصورة المرجعية</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>الحلقات الخمس، والمناطق التسع التي تصنعها معلَّمة بالحروف من A إلى I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>منطقة الرسم</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>فارغة: يرسم زر «ارسم» هنا خمس حلقات متشابكة، عملية واحدة كل ثانية</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>ارسم</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>موقع مطوري Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>حقوق النشر © 2026 مطورو Pentarc · %1‎</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>شرح</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>فيمَ استُخدمت الصورة المرجعية، وكيف تُرسم الحلقات، ولماذا يتوقف الرسم</translation>
    </message>
    <message>
        <source>An earlier program used the picture at
the right for a puzzle: put the digits
1 to 9 in the nine areas the rings make
so that every circle holds the same sum.

This program explores ways to draw
something that resembles the Olympic
rings logo.

The circles are drawn on a picture&apos;s
canvas with the Ellipse operation; their
sizes and centres were chosen by eye.
The three upper circles are drawn first,
then the lower two, so the lower rings
seem to lie on top of the upper three.
Then small pieces of the upper rings are
redrawn with the Arc operation, so that
those rings seem to pass over the two
lower rings at the right places.

The program pauses for a second after
each operation so that the order of the
operations can be seen.
 </source>
        <translation>استخدم برنامج سابق الصورة التي على اليسار في لغز: وضعُ الأرقام من 1 إلى 9 في المناطق التسع التي تصنعها الحلقات بحيث يكون مجموع كل دائرة هو نفسه.

يستكشف هذا البرنامج طرقًا لرسم شكل يشبه شعار الحلقات الأولمبية.

تُرسم الدوائر على لوحة صورة بعملية Ellipse، واختيرت أحجامها ومراكزها بالعين. تُرسم الدوائر الثلاث العليا أولًا ثم الاثنتان السفليتان، فتبدو الحلقتان السفليتان فوق الثلاث العليا. ثم يُعاد رسم أجزاء صغيرة من الحلقات العليا بعملية Arc، لتبدو كأنها تمر فوق الحلقتين السفليتين في المواضع الصحيحة.

يتوقف البرنامج ثانية بعد كل عملية حتى يُرى ترتيب العمليات.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>يستخدم هذا البرنامج Qt، © The Qt Company Ltd والمساهمون الآخرون، بموجب رخصة GNU LGPL الإصدار 3.
نصوص التراخيص في المجلد %1</translation>
    </message>
</context>
</TS>
